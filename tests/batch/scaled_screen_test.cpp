// The thumbnail's scaling: the sizes, where each screen pixel lands, and which colour a
// block of the screen gives its pixel.
#include <gtest/gtest.h>

#include <cstring>

#include "batch/scaled_screen.h"
#include "gfx/colours.h"

namespace zar {
namespace {

Framebuffer& Filled(uint8_t colour) {
    static Framebuffer screen;
    std::memset(screen.pixels, colour, sizeof screen.pixels);
    return screen;
}

int At(const ScaledScreen& scaled, int x, int y) {
    return scaled.pixels[static_cast<std::size_t>(y * scaled.width + x)];
}

// The result pixels of a colour, as (x, y) pairs.
std::vector<std::pair<int, int>> PixelsOf(const ScaledScreen& scaled, int colour) {
    std::vector<std::pair<int, int>> found;
    for (int y = 0; y < scaled.height; ++y)
        for (int x = 0; x < scaled.width; ++x)
            if (At(scaled, x, y) == colour) found.emplace_back(x, y);
    return found;
}

TEST(ScaledScreen, TheLongerSideIsTheSizeAskedForUpToTheScreensOwn) {
    struct Case { int asked, width, height; };
    for (const Case c : {Case{128, 128, 96}, Case{256, 256, 192}, Case{100, 100, 75}, Case{1, 1, 1},
                         Case{640, 640, 480}, Case{1024, 640, 480}}) {
        SCOPED_TRACE(c.asked);
        const ScaledScreen scaled = ScaleScreen(Filled(Black), c.asked);
        EXPECT_EQ(scaled.width, c.width);
        EXPECT_EQ(scaled.height, c.height);
        EXPECT_EQ(scaled.pixels.size(), static_cast<std::size_t>(c.width * c.height));
    }
}

TEST(ScaledScreen, AtTheScreensSizeEveryPixelIsItsOwn) {
    Framebuffer& screen = Filled(Black);
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) screen.pixels[y][x] = static_cast<uint8_t>((x * 7 + y * 3) % 16);
    const ScaledScreen scaled = ScaleScreen(screen, 640);
    EXPECT_EQ(std::memcmp(scaled.pixels.data(), screen.pixels, sizeof screen.pixels), 0);
}

// One-pixel lines fall between the samples of plain sampling (every fifth pixel at
// 128); here each marks the pixel whose block it crosses, and nothing else.
TEST(ScaledScreen, OnePixelLinesSurviveInThePixelOfTheirBlock) {
    Framebuffer& screen = Filled(Black);
    for (int y = 0; y < ScreenHeight; ++y) screen.pixels[y][203] = Blue;       // column 40 at 128
    for (int x = 0; x < ScreenWidth; ++x) screen.pixels[457][x] = LightGreen;  // row 91 at 128
    screen.pixels[101][301] = Yellow;                                          // (60, 20) at 128
    const ScaledScreen scaled = ScaleScreen(screen, 128);
    const auto blue = PixelsOf(scaled, Blue);
    ASSERT_EQ(blue.size(), 95u) << "the whole column but where the green row crosses it";
    for (const auto& [x, y] : blue) EXPECT_EQ(x, 40);
    const auto green = PixelsOf(scaled, LightGreen);
    ASSERT_EQ(green.size(), 128u);
    for (const auto& [x, y] : green) EXPECT_EQ(y, 91);
    EXPECT_EQ(PixelsOf(scaled, Yellow), (std::vector<std::pair<int, int>>{{60, 20}}));
    EXPECT_EQ(PixelsOf(scaled, Black).size(), 128u * 96 - 95 - 128 - 1);
}

// At 256 the blocks are alternately 2 and 3 screen pixels wide and high.
TEST(ScaledScreen, UnevenBlocksSplitTheScreenWithoutGapsOrOverlap) {
    struct Case { int x, y, wantX, wantY; };
    for (const Case c : {Case{0, 0, 0, 0}, Case{1, 1, 0, 0}, Case{2, 2, 1, 1}, Case{4, 4, 1, 1}, Case{5, 5, 2, 2},
                         Case{639, 479, 255, 191}, Case{636, 476, 254, 190}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Framebuffer& screen = Filled(Black);
        screen.pixels[c.y][c.x] = Red;
        EXPECT_EQ(PixelsOf(ScaleScreen(screen, 256), Red), (std::vector<std::pair<int, int>>{{c.wantX, c.wantY}}));
    }
}

// The background is whatever most of the screen is: white in the print view, where the
// lines are black.
TEST(ScaledScreen, TheColourDrawnMostInABlockWinsOverTheBackground) {
    struct Case { uint8_t background; std::vector<uint8_t> block; uint8_t want; };
    const Case cases[] = {
        {Black, {Blue, Blue, Blue, Yellow, Black}, Blue},
        {Black, {Yellow, Black, Black, Black, Black}, Yellow},
        {Black, {Black, Black, Black, Black, Black}, Black},
        {White, {Black, White, White, White, White}, Black},
        {White, {White, White, White, White, White}, White},
        {White, {Black, Black, Blue, Blue, Blue}, Blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.block));
        Framebuffer& screen = Filled(c.background);
        // The block of result pixel (3, 2) at 128: columns 15-19 of rows 10-14.
        for (std::size_t i = 0; i < c.block.size(); ++i) screen.pixels[10 + i][15 + i] = c.block[i];
        const ScaledScreen scaled = ScaleScreen(screen, 128);
        EXPECT_EQ(At(scaled, 3, 2), c.want);
        EXPECT_EQ(PixelsOf(scaled, c.background).size(), 128u * 96 - (c.want == c.background ? 0 : 1));
    }
}

}  // namespace
}  // namespace zar
