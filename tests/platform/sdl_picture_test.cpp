// The presented picture: the framebuffer's colours with the arrow on top, never in it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/colours.h"
#include "platform/sdl/sdl_cursor.h"
#include "platform/sdl/sdl_picture.h"

namespace zar {
namespace {

constexpr uint32_t BlackArgb = 0xFF000000u, WhiteArgb = 0xFFFFFFFFu, BlueArgb = 0xFF0000AAu;
constexpr int Pitch = 650;                 // wider than a row, to catch a wrong stride
constexpr uint32_t Guard = 0x12345678u;    // what lies outside the 640 x 480 picture

struct SdlPicture : testing::Test {
    std::unique_ptr<Framebuffer> screen = std::make_unique<Framebuffer>();
    std::vector<uint32_t> picture = std::vector<uint32_t>((ScreenHeight + 1) * Pitch, Guard);

    void Fill(uint8_t colour) { std::memset(screen->pixels, colour, sizeof screen->pixels); }
    uint32_t At(long x, long y) const { return picture[y * Pitch + x]; }
    void ExpectGuardsKept() const {
        for (int y = 0; y <= ScreenHeight; ++y)
            for (int x = y < ScreenHeight ? ScreenWidth : 0; x < Pitch; ++x)
                ASSERT_EQ(At(x, y), Guard) << x << "," << y;
    }
};

TEST_F(SdlPicture, EveryColourNumberShowsItsPaletteShade) {
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) screen->pixels[y][x] = static_cast<uint8_t>((x + y) % 16);
    ComposePicture(*screen, ArrowAt{}, picture.data(), Pitch);
    uint32_t shade[16];
    for (int c = 0; c < 16; ++c)
        shade[c] = 0xFF000000u | uint32_t{Palette[c].r} << 16 | uint32_t{Palette[c].g} << 8 | Palette[c].b;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) ASSERT_EQ(At(x, y), shade[(x + y) % 16]) << x << "," << y;
    EXPECT_EQ(At(14, 0), 0xFFFFFF55u);  // Yellow
    ExpectGuardsKept();
}

TEST_F(SdlPicture, ArrowIsDrawnWithItsTipOnThePointerAndLeavesTheFramebufferAlone) {
    Fill(Blue);
    auto before = std::make_unique<Framebuffer>(*screen);
    ComposePicture(*screen, ArrowAt{true, 100, 50}, picture.data(), Pitch);
    EXPECT_EQ(std::memcmp(before.get(), screen.get(), sizeof(Framebuffer)), 0);
    for (int row = 0; row < ArrowHeight; ++row)
        for (int col = 0; col < ArrowWidth; ++col) {
            char c = ArrowShape[row][col];
            uint32_t want = c == 'X' ? BlackArgb : c == 'O' ? WhiteArgb : BlueArgb;
            ASSERT_EQ(At(100 + col, 50 + row), want) << col << "," << row;
        }
    EXPECT_EQ(At(100, 50), BlackArgb);  // the tip
    EXPECT_EQ(At(99, 50), BlueArgb);
    EXPECT_EQ(At(100, 49), BlueArgb);
    EXPECT_EQ(At(100 + ArrowWidth, 50 + 10), BlueArgb);
    EXPECT_EQ(At(100, 50 + ArrowHeight), BlueArgb);
}

TEST_F(SdlPicture, HiddenArrowIsNotDrawn) {
    Fill(Blue);
    ComposePicture(*screen, ArrowAt{false, 100, 50}, picture.data(), Pitch);
    for (int row = 0; row < ArrowHeight; ++row)
        for (int col = 0; col < ArrowWidth; ++col) ASSERT_EQ(At(100 + col, 50 + row), BlueArgb);
}

TEST_F(SdlPicture, ArrowIsClippedAtTheEdges) {
    Fill(Blue);
    ComposePicture(*screen, ArrowAt{true, 635, 475}, picture.data(), Pitch);
    EXPECT_EQ(At(635, 475), BlackArgb);
    EXPECT_EQ(At(636, 477), WhiteArgb);
    ExpectGuardsKept();

    ComposePicture(*screen, ArrowAt{true, -3, -3}, picture.data(), Pitch);
    EXPECT_EQ(At(0, 0), BlackArgb);  // shape row 3, column 3
    EXPECT_EQ(At(0, 1), WhiteArgb);  // row 4, column 3
    EXPECT_EQ(At(2, 0), BlueArgb);   // row 3, column 5
    ExpectGuardsKept();
}

TEST(SdlArrow, HasAWhiteFaceInsideABlackRim) {
    // Every white pixel has only white or black neighbours: the rim closes the face.
    auto cell = [](int row, int col) {
        if (row < 0 || col < 0 || row >= ArrowHeight || col >= ArrowWidth) return '.';
        return ArrowShape[row][col];
    };
    int white = 0;
    for (int row = 0; row < ArrowHeight; ++row) {
        ASSERT_EQ(std::strlen(ArrowShape[row]), static_cast<std::size_t>(ArrowWidth));
        for (int col = 0; col < ArrowWidth; ++col) {
            if (cell(row, col) != 'O') continue;
            ++white;
            for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                EXPECT_NE(cell(row + dr, col + dc), '.') << row << "," << col;
        }
    }
    EXPECT_GT(white, 30);
    EXPECT_EQ(cell(0, 0), 'X');
}

}  // namespace
}  // namespace zar
