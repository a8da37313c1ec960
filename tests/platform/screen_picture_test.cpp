// The picture a backend shows: the framebuffer's colours in its display's layout, the
// arrow on top, never in the framebuffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gfx/colours.h"
#include "platform/arrow_cursor.h"
#include "platform/screen_picture.h"

namespace zar {
namespace {

// Composes a 640 x 480 framebuffer of colour numbers into 32-bit pixels with an arrow on top,
// scales such pictures into window-sized buffers, and compares the results pixel by pixel. The
// fixture holds one framebuffer and one picture prefilled with a guard value, so a pixel written
// outside the asked area shows up as a changed guard. The scaling test numbers its source pixels,
// so a target pixel tells where it was taken from. The last test runs both steps through
// DrawScreen, whose drawing state carries over from call to call: a full drawing comes first, and
// the later calls depend on what it left behind.
constexpr uint32_t BlackArgb = 0xFF000000u, WhiteArgb = 0xFFFFFFFFu, BlueArgb = 0xFF0000AAu;
constexpr int Pitch = 650;                 // wider than a row, to catch a wrong stride
constexpr uint32_t Guard = 0x12345678u;    // what lies outside the 640 x 480 picture

// The picture has one row more than the screen and 10 cells more per row, so a run past the right
// or bottom edge lands in guards inside the vector. A write one cell left of row y also hits a
// guard, the last one of row y - 1.
struct ScreenPicture : testing::Test {
    std::unique_ptr<Framebuffer> screen = std::make_unique<Framebuffer>();
    std::vector<uint32_t> picture = std::vector<uint32_t>((ScreenHeight + 1) * Pitch, Guard);

    // One memset fills the screen because a pixel is one byte holding a colour number.
    void Fill(uint8_t colour) { std::memset(screen->pixels, colour, sizeof screen->pixels); }
    // Coordinates are not checked: x may go up to Pitch - 1 and y up to ScreenHeight, the guard
    // row.
    uint32_t At(long x, long y) const { return picture[y * Pitch + x]; }
    void ExpectGuardsKept() const {
        // Rows 0 to 479 are checked from column 640 on, row 480 from column 0. A failing ASSERT
        // leaves only this helper, and the calling test goes on.
        for (int y = 0; y <= ScreenHeight; ++y)
            for (int x = y < ScreenHeight ? ScreenWidth : 0; x < Pitch; ++x)
                ASSERT_EQ(At(x, y), Guard) << x << "," << y;
    }
};

// The colour numbers run diagonally, each row shifted by one against the row above, so a row read
// or written with the wrong stride shows wrong shades and not a picture that happens to match.
TEST_F(ScreenPicture, EveryColourNumberShowsItsPaletteShade) {
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) screen->pixels[y][x] = static_cast<uint8_t>((x + y) % 16);
    // The default ArrowAt must draw nothing, since the loop below expects a palette shade at each
    // pixel of the screen.
    ComposeArea(*screen, ArrowAt{}, WholeScreen(), ArgbColours, picture.data(), Pitch);
    uint32_t shade[16];
    // The expected shades are built from Palette here and not taken from ArgbColours, which is the
    // table under test.
    for (int c = 0; c < 16; ++c)
        shade[c] = 0xFF000000u | uint32_t{Palette[c].r} << 16 | uint32_t{Palette[c].g} << 8 | Palette[c].b;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) ASSERT_EQ(At(x, y), shade[(x + y) % 16]) << x << "," << y;
    // Pixel (14, 0) holds colour number 14. The literal checks Palette itself too, which the
    // computed shades above cannot do.
    EXPECT_EQ(At(14, 0), 0xFFFFFF55u);  // Yellow
    ExpectGuardsKept();
}

// The shape is compared cell by cell over its whole box, then the pixels just outside the box are
// checked, so that a shifted or too large arrow fails.
TEST_F(ScreenPicture, ArrowIsDrawnWithItsTipOnThePointerAndLeavesTheFramebufferAlone) {
    Fill(Blue);
    // A copy taken before composing is the reference for the framebuffer having stayed unchanged.
    auto before = std::make_unique<Framebuffer>(*screen);
    ComposeArea(*screen, ArrowAt{true, 100, 50}, WholeScreen(), ArgbColours, picture.data(), Pitch);
    EXPECT_EQ(std::memcmp(before.get(), screen.get(), sizeof(Framebuffer)), 0);
    for (int row = 0; row < ArrowHeight; ++row)
        for (int col = 0; col < ArrowWidth; ++col) {
            // X is black and O is white; with any other character the framebuffer's colour shows
            // through, here blue.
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

// The position is the same as in the drawn case, so the flag alone must keep the arrow away.
TEST_F(ScreenPicture, HiddenArrowIsNotDrawn) {
    Fill(Blue);
    ComposeArea(*screen, ArrowAt{false, 100, 50}, WholeScreen(), ArgbColours, picture.data(), Pitch);
    for (int row = 0; row < ArrowHeight; ++row)
        for (int col = 0; col < ArrowWidth; ++col) ASSERT_EQ(At(100 + col, 50 + row), BlueArgb);
}

TEST_F(ScreenPicture, ArrowIsClippedAtTheEdges) {
    Fill(Blue);
    // Only 5 columns and 5 rows of the screen are left from the tip on. Pixel (636, 477) is the
    // shape's column 1, row 2.
    ComposeArea(*screen, ArrowAt{true, 635, 475}, WholeScreen(), ArgbColours, picture.data(), Pitch);
    EXPECT_EQ(At(635, 475), BlackArgb);
    EXPECT_EQ(At(636, 477), WhiteArgb);
    ExpectGuardsKept();

    // Composing the whole screen again also wipes the first arrow. With the tip at -3, screen
    // pixel (x, y) shows shape column x + 3, row y + 3.
    ComposeArea(*screen, ArrowAt{true, -3, -3}, WholeScreen(), ArgbColours, picture.data(), Pitch);
    EXPECT_EQ(At(0, 0), BlackArgb);  // shape row 3, column 3
    EXPECT_EQ(At(0, 1), WhiteArgb);  // row 4, column 3
    EXPECT_EQ(At(2, 0), BlueArgb);   // row 3, column 5
    ExpectGuardsKept();
}

TEST(Arrow, HasAWhiteFaceInsideABlackRim) {
    // Every white pixel has only white or black neighbours: the rim closes the face.
    auto cell = [](int row, int col) {
        // Cells outside the shape count as transparent, so a white cell on the shape's border
        // fails the test as well.
        if (row < 0 || col < 0 || row >= ArrowHeight || col >= ArrowWidth) return '.';
        return ArrowShape[row][col];
    };
    int white = 0;
    for (int row = 0; row < ArrowHeight; ++row) {
        // The tests index each row up to ArrowWidth, so a row of another length would shift or cut
        // the shape.
        ASSERT_EQ(std::strlen(ArrowShape[row]), static_cast<std::size_t>(ArrowWidth));
        for (int col = 0; col < ArrowWidth; ++col) {
            if (cell(row, col) != 'O') continue;
            ++white;
            // Only the four direct neighbours count; a white cell may touch a transparent one
            // diagonally.
            for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                EXPECT_NE(cell(row + dr, col + dc), '.') << row << "," << col;
        }
    }
    // Without this a shape with no white cells would pass, as the loop would have checked nothing.
    EXPECT_GT(white, 30);
    EXPECT_EQ(cell(0, 0), 'X');
}

// The right and bottom bounds are exclusive: {100, 50, 105, 55} is the 25 pixels from (100, 50) to
// (104, 54). The arrow is cut to them too.
TEST_F(ScreenPicture, OnlyTheGivenAreaIsComposed) {
    Fill(Blue);
    ComposeArea(*screen, ArrowAt{true, 100, 50}, ScreenArea{100, 50, 105, 55}, ArgbColours, picture.data(), Pitch);
    // The scan reaches beyond the area on all four sides, where the fixture's guards must still
    // stand.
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

// The canvas's layout: red, green, blue and alpha bytes in that order in memory.
TEST_F(ScreenPicture, RgbaColoursAreTheCanvassBytes) {
    for (int c = 0; c < 16; ++c) screen->pixels[0][c] = static_cast<uint8_t>(c);
    ComposeArea(*screen, ArrowAt{}, ScreenArea{0, 0, 16, 1}, RgbaColours, picture.data(), Pitch);
    for (int c = 0; c < 16; ++c) {
        // Reading through a byte pointer checks the order in memory, whatever the machine's byte
        // order is.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&picture[c]);
        EXPECT_EQ((std::vector<uint8_t>{bytes, bytes + 4}),
                  (std::vector<uint8_t>{Palette[c].r, Palette[c].g, Palette[c].b, 255})) << c;
    }
    // The first pixel to the right of the area and the first one below it were not composed.
    EXPECT_EQ(At(16, 0), Guard);
    EXPECT_EQ(At(0, 1), Guard);
    // The arrow's black and white read the same in both layouts.
    ComposeArea(*screen, ArrowAt{true, 0, 0}, ScreenArea{0, 0, 2, 3}, RgbaColours, picture.data(), Pitch);
    EXPECT_EQ(At(0, 0), BlackArgb);
    EXPECT_EQ(At(1, 2), WhiteArgb);
}

TEST(ScaleArea, WritesExactlyTheAreasWindowPixelsByNearestNeighbour) {
    std::vector<uint32_t> picture(ScreenWidth * ScreenHeight);
    // Each pixel holds its own index, y * 640 + x. The largest is 307199, far below Guard, so the
    // two cannot be confused.
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint32_t>(i);
    struct Case { int w, h; ScreenArea area; };
    const Case cases[] = {
        {1600, 1200, {10, 20, 15, 30}}, {1600, 1200, {0, 0, 640, 480}}, {1920, 1440, {600, 400, 640, 480}},
        {320, 480, {0, 0, 640, 480}},   {640, 480, {3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ScreenPlacement p = PlaceScreen(c.w, c.h);
        // The three extra cells per row catch a scaler that takes the window's width for the
        // pitch.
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
                // The mouse mapping gives the expected source. In the first case window pixel
                // (183, 161) lies over screen pixel (11, 20), so it must hold 20 * 640 + 11 =
                // 12811.
                ScreenPoint s = WindowToScreen(p, wx, wy);
                ASSERT_EQ(got, static_cast<uint32_t>(s.y * ScreenWidth + s.x)) << wx << "," << wy;
            }
    }
}

// The target pixels a drawing put, each the colour of the screen pixel under it (the
// arrow's where it stands), and every other pixel left alone.
void ExpectDrawn(const std::vector<uint32_t>& target, int w, int h, int pitch, const std::vector<WindowRect>& rects,
                 const std::vector<uint32_t>& want) {
    for (int wy = 0; wy < h; ++wy)
        for (int wx = 0; wx < pitch; ++wx) {
            bool inRect = false;
            // The rectangles may overlap: lying in one of them is enough.
            for (WindowRect r : rects) inRect |= wx >= r.x && wx < r.x + r.w && wy >= r.y && wy < r.y + r.h;
            const std::size_t i = static_cast<std::size_t>(wy) * pitch + wx;
            // Cells from column w on are padding and must keep the guard even if a rectangle
            // reached over them.
            ASSERT_EQ(target[i], inRect && wx < w ? want[i] : Guard) << wx << "," << wy;
        }
}

// The three DrawScreen calls share one drawing and must run in this order: the second and third
// are judged against the state the call before them left.
TEST(DrawScreen, DrawsTheWholeTargetFirstThenOnlyWhatChangedWithTheArrow) {
    constexpr int W = 1300, H = 980, TargetPitch = 1303;  // twice the screen, a border of 10
    const ScreenPlacement p = PlaceScreen(W, H);
    auto screen = std::make_unique<Framebuffer>();
    std::memset(screen->pixels, Blue, sizeof screen->pixels);
    screen->pixels[200][300] = White;
    auto drawing = std::make_unique<ScreenDrawing>();
    std::vector<uint32_t> target(static_cast<std::size_t>(TargetPitch) * H, Guard);
    // What the target shows of the screen as it is, with the arrow where it is: the border
    // stays the caller's.
    auto expected = [&](ArrowAt arrow) {
        // The wanted target starts as guards, so the border is expected untouched. The screen is
        // read when the lambda is called, so pixels written later count.
        std::vector<uint32_t> picture(ScreenWidth * ScreenHeight), want(target.size(), Guard);
        ComposeArea(*screen, arrow, WholeScreen(), ArgbColours, picture.data(), ScreenWidth);
        ScaleArea(picture.data(), ScreenWidth, WholeScreen(), p, want.data(), TargetPitch);
        return want;
    };

    DrawScreen(*drawing, *screen, ArrowAt{true, 100, 50}, true, ArgbColours, target.data(), W, H, TargetPitch);
    ASSERT_EQ(drawing->areas.size(), 1u);
    EXPECT_EQ(drawing->areas[0].x1, ScreenWidth);
    EXPECT_EQ(drawing->areas[0].y1, ScreenHeight);
    // The reported rectangle is the whole window, border included, though the border's pixels are
    // not written.
    ASSERT_EQ(drawing->rects.size(), 1u);
    EXPECT_EQ(std::vector<int>({drawing->rects[0].x, drawing->rects[0].y, drawing->rects[0].w, drawing->rects[0].h}),
              std::vector<int>({0, 0, W, H}));
    EXPECT_EQ(target[(10 + 2 * 50) * TargetPitch + 10 + 2 * 100], BlackArgb);  // the arrow's tip
    // Screen pixel (300, 200) covers window pixels (610, 410) to (611, 411); this is the far
    // corner of that block.
    EXPECT_EQ(target[(10 + 2 * 200 + 1) * TargetPitch + 10 + 2 * 300 + 1], WhiteArgb);
    EXPECT_EQ(target[9 * TargetPitch + 9], Guard);
    // The picture's own rectangle is passed, not the reported one, which would demand colours in
    // the border.
    ExpectDrawn(target, W, H, TargetPitch, {WindowRect{p.x, p.y, p.w, p.h}}, expected(ArrowAt{true, 100, 50}));

    // Nothing changed: nothing is drawn.
    DrawScreen(*drawing, *screen, ArrowAt{true, 100, 50}, false, ArgbColours, target.data(), W, H, TargetPitch);
    EXPECT_TRUE(drawing->areas.empty());
    EXPECT_TRUE(drawing->rects.empty());

    // One pixel written and the arrow moved: that pixel's tile and the arrow's two places,
    // each rectangle exactly the target pixels of its area.
    screen->pixels[300][400] = Yellow;
    // The pixel was written straight into the array, so the test itself records row 300 as
    // written; the end, 301, is exclusive.
    drawing->shown.written.Widen(300, 301);
    // With the target back to guards, only what the next call draws differs from them. The
    // drawing's state is kept, so that call is still a partial one.
    std::fill(target.begin(), target.end(), Guard);
    DrawScreen(*drawing, *screen, ArrowAt{true, 500, 100}, false, ArgbColours, target.data(), W, H, TargetPitch);
    ASSERT_EQ(drawing->areas.size(), 3u);
    ASSERT_EQ(drawing->rects.size(), 3u);
    for (std::size_t i = 0; i < drawing->areas.size(); ++i) {
        // Areas and rectangles go in pairs by index.
        WindowRect want = DestinationOf(p, drawing->areas[i]), got = drawing->rects[i];
        EXPECT_EQ(std::vector<int>({got.x, got.y, got.w, got.h}), std::vector<int>({want.x, want.y, want.w, want.h}));
    }
    EXPECT_EQ(target[(10 + 2 * 300) * TargetPitch + 10 + 2 * 400], 0xFFFFFF55u);
    // Removing the arrow means drawing the framebuffer's blue again at its old place.
    EXPECT_EQ(target[(10 + 2 * 50) * TargetPitch + 10 + 2 * 100], BlueArgb);  // where the arrow was
    EXPECT_EQ(target[(10 + 2 * 100) * TargetPitch + 10 + 2 * 500], BlackArgb);
    // The reported rectangles can be used here, as partial ones are limited to the picture and
    // leave the border out.
    ExpectDrawn(target, W, H, TargetPitch, drawing->rects, expected(ArrowAt{true, 500, 100}));
}

}  // namespace
}  // namespace zar
