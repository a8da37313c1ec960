// The picture the page puts on its canvas: RGBA bytes in the palette's colours, the
// arrow on top, never in the framebuffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "gfx/colours.h"
#include "platform/arrow_cursor.h"
#include "platform/web/web_picture.h"

namespace zar {
namespace {

struct WebPicture : testing::Test {
    std::unique_ptr<Framebuffer> screen = std::make_unique<Framebuffer>();
    // One row more than the picture, to catch a write past its end.
    std::vector<uint32_t> picture = std::vector<uint32_t>((ScreenHeight + 1) * ScreenWidth, 0x12345678u);

    // The four bytes the canvas reads for a pixel: red, green, blue, alpha.
    std::vector<uint8_t> BytesAt(long x, long y) const {
        const auto* at = reinterpret_cast<const uint8_t*>(&picture[y * ScreenWidth + x]);
        return {at, at + 4};
    }
};

TEST_F(WebPicture, EveryColourNumberShowsItsPaletteShadeAsRgbaBytes) {
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) screen->pixels[y][x] = static_cast<uint8_t>((x + 3 * y) % 16);
    ComposeRgba(*screen, WebArrow{}, picture.data());
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
            const Rgb c = Palette[(x + 3 * y) % 16];
            ASSERT_EQ(BytesAt(x, y), (std::vector<uint8_t>{c.r, c.g, c.b, 255})) << x << "," << y;
        }
    screen->pixels[0][0] = Yellow;
    ComposeRgba(*screen, WebArrow{}, picture.data());
    EXPECT_EQ(BytesAt(0, 0), (std::vector<uint8_t>{0xFF, 0xFF, 0x55, 0xFF}));
    for (int x = 0; x < ScreenWidth; ++x) ASSERT_EQ(picture[ScreenHeight * ScreenWidth + x], 0x12345678u) << x;
}

TEST_F(WebPicture, TheArrowIsOnThePictureOnlyClippedAtTheEdges) {
    std::memset(screen->pixels, Blue, sizeof screen->pixels);
    auto before = std::make_unique<Framebuffer>(*screen);
    const std::vector<uint8_t> black{0, 0, 0, 255}, white{255, 255, 255, 255};
    const std::vector<uint8_t> blue{Palette[Blue].r, Palette[Blue].g, Palette[Blue].b, 255};
    ComposeRgba(*screen, WebArrow{true, 635, 470}, picture.data());
    EXPECT_EQ(std::memcmp(before.get(), screen.get(), sizeof(Framebuffer)), 0);
    for (int row = 0; 470 + row < ScreenHeight; ++row)
        for (int col = 0; 635 + col < ScreenWidth; ++col) {
            const char c = ArrowShape[row][col];
            ASSERT_EQ(BytesAt(635 + col, 470 + row), c == 'X' ? black : c == 'O' ? white : blue) << col << "," << row;
        }
    EXPECT_EQ(BytesAt(634, 470), blue);
    for (int x = 0; x < ScreenWidth; ++x) ASSERT_EQ(picture[ScreenHeight * ScreenWidth + x], 0x12345678u) << x;
    ComposeRgba(*screen, WebArrow{false, 635, 470}, picture.data());
    EXPECT_EQ(BytesAt(635, 470), blue);
}

}  // namespace
}  // namespace zar
