// The presented picture: the framebuffer's colours with the arrow on top, never in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gfx/colours.h"
#include "platform/arrow_cursor.h"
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

TEST_F(SdlPicture, OnlyTheGivenAreaIsComposed) {
    Fill(Blue);
    ComposeArea(*screen, ArrowAt{true, 100, 50}, ScreenArea{100, 50, 105, 55}, picture.data(), Pitch);
    for (int y = 45; y < 70; ++y)
        for (int x = 95; x < 115; ++x) {
            bool inArea = x >= 100 && x < 105 && y >= 50 && y < 55;
            if (!inArea) {
                ASSERT_EQ(At(x, y), Guard) << x << "," << y;
                continue;
            }
            char c = ArrowShape[y - 50][x - 100];
            ASSERT_EQ(At(x, y), c == 'X' ? BlackArgb : c == 'O' ? WhiteArgb : BlueArgb) << x << "," << y;
        }
}

// What the areas cover, pixel by pixel: each covered pixel counted once per area.
std::vector<int> Coverage(const std::vector<ScreenArea>& areas) {
    std::vector<int> covered(ScreenWidth * ScreenHeight);
    for (const ScreenArea& a : areas) {
        EXPECT_FALSE(a.Empty());
        EXPECT_TRUE(a.x0 >= 0 && a.y0 >= 0 && a.x1 <= ScreenWidth && a.y1 <= ScreenHeight);
        for (int y = std::max(a.y0, 0); y < std::min(a.y1, ScreenHeight); ++y)
            for (int x = std::max(a.x0, 0); x < std::min(a.x1, ScreenWidth); ++x) ++covered[y * ScreenWidth + x];
    }
    return covered;
}

void Outline(Framebuffer& f, int x0, int y0, int x1, int y1, uint8_t colour) {
    for (int x = x0; x <= x1; ++x) f.pixels[y0][x] = f.pixels[y1][x] = colour;
    for (int y = y0; y <= y1; ++y) f.pixels[y][x0] = f.pixels[y][x1] = colour;
}

TEST(SdlChangedAreas, CoverEveryChangedPixelOnceAndLittleElse) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> changed;
        std::size_t areas;  // how many
        int covered;        // pixels
    };
    const Case cases[] = {
        {"nothing", {}, 0, 0},
        {"one pixel", {{5, 7}}, 1, 1},
        {"far apart", {{600, 3}, {2, 470}}, 2, 2},
        {"corners", {{0, 0}, {639, 479}}, 2, 2},
        {"one tile's pixels and another's", {{320, 240}, {321, 240}, {100, 240}}, 2, 2 + 1},
        {"two tiles touching", {{15, 15}, {16, 16}}, 2, 2},
        {"a column", {{40, 20}, {40, 40}, {40, 60}}, 1, 41},
        {"a wider run under a narrower one", {{20, 5}, {20, 20}, {40, 20}}, 2, 1 + 21},
        {"a narrower run under a wider one", {{20, 5}, {40, 5}, {20, 20}}, 2, 21 + 1},
    };
    auto now = std::make_unique<Framebuffer>();
    auto before = std::make_unique<Framebuffer>();
    std::vector<ScreenArea> areas;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(before->pixels, Cyan, sizeof before->pixels);
        std::memcpy(now->pixels, before->pixels, sizeof now->pixels);
        for (auto [x, y] : c.changed) now->pixels[y][x] = Red;
        ChangedAreas(*now, before->pixels, 0, ScreenHeight, areas);
        std::vector<int> covered = Coverage(areas);
        for (auto [x, y] : c.changed) EXPECT_EQ(covered[y * ScreenWidth + x], 1) << x << "," << y;
        EXPECT_EQ(areas.size(), c.areas);
        int total = 0;
        for (int n : covered) {
            EXPECT_LE(n, 1);
            total += n;
        }
        EXPECT_EQ(total, c.covered);
    }
}

TEST(SdlChangedAreas, AMovedOutlineCostsItsEdgesAndAFullRedrawOneArea) {
    auto now = std::make_unique<Framebuffer>();
    auto before = std::make_unique<Framebuffer>();
    std::memset(before->pixels, Black, sizeof before->pixels);
    std::memcpy(now->pixels, before->pixels, sizeof now->pixels);
    Outline(*before, 100, 100, 300, 260, LightGreen);
    Outline(*now, 104, 100, 304, 260, LightGreen);
    std::vector<ScreenArea> areas;
    ChangedAreas(*now, before->pixels, 0, ScreenHeight, areas);
    std::vector<int> covered = Coverage(areas);
    int total = 0;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
            if (now->pixels[y][x] != before->pixels[y][x]) {
                EXPECT_EQ(covered[y * ScreenWidth + x], 1) << x << "," << y;
            }
            EXPECT_LE(covered[y * ScreenWidth + x], 1);
            total += covered[y * ScreenWidth + x];
        }
    // The bounding rectangle is 205 x 161; the tiles along the edges are a fraction of it.
    EXPECT_LT(total, 205 * 161 / 3);
    EXPECT_LE(areas.size(), 4u);

    // Only the rows asked about are looked at.
    ChangedAreas(*now, before->pixels, 120, 240, areas);
    for (const ScreenArea& a : areas) EXPECT_TRUE(a.y0 >= 112 && a.y1 <= 240) << a.y0 << "-" << a.y1;
    EXPECT_EQ(areas.size(), 2u);  // the two sides

    std::memset(now->pixels, Blue, sizeof now->pixels);
    ChangedAreas(*now, before->pixels, 0, ScreenHeight, areas);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].x0, 0);
    EXPECT_EQ(areas[0].y0, 0);
    EXPECT_EQ(areas[0].x1, ScreenWidth);
    EXPECT_EQ(areas[0].y1, ScreenHeight);
}

TEST(SdlScaleArea, WritesExactlyTheAreasWindowPixelsByNearestNeighbour) {
    std::vector<uint32_t> picture(ScreenWidth * ScreenHeight);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint32_t>(i);
    struct Case { int w, h; ScreenArea area; };
    const Case cases[] = {
        {1600, 1200, {10, 20, 15, 30}}, {1600, 1200, {0, 0, 640, 480}}, {1920, 1440, {600, 400, 640, 480}},
        {320, 480, {0, 0, 640, 480}},   {640, 480, {3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ScreenPlacement p = PlaceScreen(c.w, c.h);
        const int targetPitch = c.w + 3;
        std::vector<uint32_t> target(static_cast<std::size_t>(targetPitch) * c.h, Guard);
        WindowRect r = ScaleArea(picture.data(), ScreenWidth, c.area, p, target.data(), targetPitch);
        WindowRect want = DestinationOf(p, c.area);
        EXPECT_EQ(r.x, want.x);
        EXPECT_EQ(r.y, want.y);
        EXPECT_EQ(r.w, want.w);
        EXPECT_EQ(r.h, want.h);
        for (int wy = 0; wy < c.h; ++wy)
            for (int wx = 0; wx < targetPitch; ++wx) {
                uint32_t got = target[static_cast<std::size_t>(wy) * targetPitch + wx];
                bool inRect = wx >= r.x && wx < r.x + r.w && wy >= r.y && wy < r.y + r.h;
                if (!inRect) {
                    ASSERT_EQ(got, Guard) << wx << "," << wy;
                    continue;
                }
                ScreenPoint s = WindowToScreen(p, wx, wy);
                ASSERT_EQ(got, static_cast<uint32_t>(s.y * ScreenWidth + s.x)) << wx << "," << wy;
            }
    }
}

}  // namespace
}  // namespace zar
