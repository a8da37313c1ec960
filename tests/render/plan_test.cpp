// The plan as the user sees it: walls, labels, marks and grid, furniture, openings and
// door swings, drawn into the framebuffer.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "gfx/cp852.h"
#include "gfx/font_glyphs.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "model/placement.h"
#include "render/fixtures.h"
#include "render/frame.h"
#include "render/plan.h"
#include "support/pixels.h"

namespace zar {
namespace {

using namespace zar::test;

class PlanTest : public testing::Test {
protected:
    void SetUp() override { FreshScreen(); }
};

// 500 x 400 cm at 640 x 480: L 106, T 69, W 426, H 341, 0.852 px per cm.
constexpr long L = 106, T = 69, R = 532, B = 410;

TEST_F(PlanTest, RoomOfFiveByFourMetresSpansTheWallsAndHasABlackFloor) {
    MakeRoom(500, 400);
    DrawRoom(true);
    // The outer wall line, complete, and nothing drawn beyond it.
    EXPECT_EQ(Count(96, 59, 542, 59, Blue), 447);
    EXPECT_EQ(Count(96, 420, 542, 420, Blue), 447);
    EXPECT_EQ(Count(96, 59, 96, 420, Blue), 362);
    EXPECT_EQ(Count(542, 59, 542, 420, Blue), 362);
    EXPECT_EQ(Count(0, 0, ScreenWidth - 1, ScreenHeight - 1, Black), 640 * 480 - 447 * 362 + Count(96, 59, 542, 420, Black));
    // The inner wall line is Blue but where a metre mark or a grid dot lies on it.
    for (long x = L; x <= R; ++x) {
        EXPECT_NE(GetPixel(x, T), Black) << x;
        EXPECT_NE(GetPixel(x, B), Black) << x;
    }
    for (long y = T; y <= B; ++y) {
        EXPECT_NE(GetPixel(L, y), Black) << y;
        EXPECT_NE(GetPixel(R, y), Black) << y;
    }
    // The floor is black except the twelve dots inside it.
    EXPECT_EQ(Count(L + 1, T + 1, R - 1, B - 1, Black), 425 * 340 - 12);
    // The band between the lines is the close-dot hatch in Blue where no label is.
    EXPECT_GT(Count(97, 100, 102, 150, Blue), 20);
    for (long y = 100; y <= 150; ++y)
        for (long x = 97; x <= 102; ++x) ASSERT_TRUE(GetPixel(x, y) == Blue || GetPixel(x, y) == Black);
}

TEST_F(PlanTest, MetreMarksAndGridDots) {
    MakeRoom(500, 400);
    DrawRoom(true);
    // Six marks on the top wall (0 to 5 m), five on the left (0 to 4 m), each four pixels
    // from the inner wall line outwards.
    const long topMarks[] = {106, 191, 276, 362, 447, 532};
    const long leftMarks[] = {69, 154, 239, 325, 410};
    Points onTop = PixelsOf(LightCyan, L, T, R, T), onLeft = PixelsOf(LightCyan, L, T, L, B);
    EXPECT_EQ(onTop.size(), 6u);
    EXPECT_EQ(onLeft.size(), 5u);
    for (long x : topMarks) {
        EXPECT_TRUE(onTop.count({x, T})) << x;
        for (long y = T - 3; y <= T; ++y) EXPECT_EQ(GetPixel(x, y), LightCyan) << x << "," << y;
        EXPECT_NE(GetPixel(x, T - 4), LightCyan) << x;
    }
    for (long y : leftMarks) {
        EXPECT_TRUE(onLeft.count({L, y})) << y;
        for (long x = L - 3; x <= L; ++x) EXPECT_EQ(GetPixel(x, y), LightCyan) << x << "," << y;
        EXPECT_NE(GetPixel(L - 4, y), LightCyan) << y;
    }
    // Twenty dots, the last column on the right inner wall line and the last row on the
    // bottom one.
    Points expected;
    for (long y : {154, 239, 325, 410})
        for (long x : {191, 276, 362, 447, 532}) expected.insert({x, y});
    EXPECT_EQ(PixelsOf(LightCyan, L + 1, T + 1, R, B), expected);
}

TEST_F(PlanTest, RoomUnderOneMetreHasOneMarkPerWallAndNoDots) {
    MakeRoom(99, 50);
    DrawRoom(true);
    const Room& room = TheDesign.room;
    long l = room.Left, t = room.Top, r = l + room.WidthPx, b = t + room.HeightPx;
    EXPECT_EQ(PixelsOf(LightCyan, l, t, r, t), (Points{{l, t}}));
    EXPECT_EQ(PixelsOf(LightCyan, l, t, l, b), (Points{{l, t}}));
    EXPECT_TRUE(PixelsOf(LightCyan, l + 1, t + 1, r, b).empty());
    for (long y = t - 3; y <= t; ++y) EXPECT_EQ(GetPixel(l, y), LightCyan);
    for (long x = l - 3; x <= l; ++x) EXPECT_EQ(GetPixel(x, t), LightCyan);
}

// Every label pixel lies on its black patch inside the wall band: "0" at the top-left
// corner, the width near the top-right corner, the length at the bottom-left, whatever
// their digit counts.
TEST_F(PlanTest, LabelsStayOnTheirPatchesInsideTheWallBand) {
    struct Case {
        uint16_t first, second;
    } cases[] = {{500, 400}, {9999, 9999}, {1, 100}, {99, 50}, {1000, 250}, {5, 5}, {9, 1}, {1, 1}, {10, 9}};
    for (const Case& c : cases) {
        SetUp();
        MakeRoom(c.first, c.second);
        DrawRoom(true);
        const Room& room = TheDesign.room;
        long l = room.Left, t = room.Top, w = room.WidthPx, h = room.HeightPx;
        long n = static_cast<long>(std::to_string(room.WidthCm).size());
        long m = static_cast<long>(std::to_string(room.HeightCm).size());
        struct Patch {
            long x1, y1, x2, y2;
        } patches[] = {
            {l - 9, t - 9, l - 1, t - 1},
            {l + w - 8 * n - 5, t - 9, l + w + 9, t - 1},
            {l - 9, t + h + 1, l + 8 * m + 5, t + h + 9},
        };
        auto onPatch = [&](long x, long y, const Patch& p) { return x >= p.x1 && x <= p.x2 && y >= p.y1 && y <= p.y2; };
        // The patches lie inside the band, between the two wall lines.
        for (const Patch& p : patches) {
            EXPECT_GT(p.x1, l - 10);
            EXPECT_LT(p.x2, l + w + 10);
            EXPECT_TRUE(p.y2 < t || p.y1 > t + h);
        }
        // Marks and dots are the only other LightCyan: on the inner lines or 3 pixels out.
        for (auto [x, y] : PixelsOf(LightCyan)) {
            bool mark = (y <= t && y >= t - 3 && x >= l && x <= l + w) || (x <= l && x >= l - 3 && y >= t && y <= t + h);
            bool dot = x > l && y > t && x <= l + w && y <= t + h;
            bool label = onPatch(x, y, patches[0]) || onPatch(x, y, patches[1]) || onPatch(x, y, patches[2]);
            EXPECT_TRUE(mark || dot || label) << c.first << "x" << c.second << ": stray label pixel at " << x << "," << y;
        }
        // Each patch shows some text and no hatching.
        for (const Patch& p : patches) {
            EXPECT_GT(Count(p.x1, p.y1, p.x2, p.y2, LightCyan), 2) << c.first << "x" << c.second;
            EXPECT_EQ(Count(p.x1, p.y1, p.x2, p.y2, Blue), 0) << c.first << "x" << c.second;
        }
    }
}

// The whole wall band, pixel by pixel: the labels written exactly where the corners put
// them, the metre marks, the black patches with their exact extents and the close-dot
// hatch everywhere else. The width label starts 8 pixels a digit and 3 more left of the
// top-right corner, the length label 8 pixels left of the bottom-left one; a one-digit
// label that would end past its patch starts as far left as makes it end on the patch.
TEST_F(PlanTest, WallBandIsHatchPatchesLabelsAndMarksExactly) {
    struct Case {
        uint16_t first, second;
        long widthLabel, lengthLabel;  // their x from the right and the left inner wall line
    } cases[] = {
        {500, 400, -27, -8}, {1, 100, -27, -8}, {9999, 9999, -35, -8}, {99, 50, -19, -8},
        {5, 5, -13, -9},     {9, 1, -13, -8},   {1, 1, -12, -8},       {10, 9, -19, -9},
    };
    for (const Case& c : cases) {
        SetUp();
        MakeRoom(c.first, c.second);
        const Room& room = TheDesign.room;
        const long l = room.Left, t = room.Top, w = room.WidthPx, h = room.HeightPx;
        const std::string s = std::to_string(room.WidthCm), u = std::to_string(room.HeightCm);
        const long n = static_cast<long>(s.size()), m = static_cast<long>(u.size());

        // The label ink alone, written on a black screen at the positions of the corners.
        SetColor(LightCyan);
        SetTextStyle(SmallFont, HorizDir, 4);
        OutTextXY(l - 7, t - 12, "0");
        MoveTo(l + w + c.widthLabel, t - 12);
        OutText(s);
        OutText(" cm");
        MoveTo(l + c.lengthLabel, t + h - 2);
        OutText(u);
        OutText(" cm");
        const Points ink = PixelsOf(LightCyan);
        ClearDevice();

        std::set<long> topMarks, leftMarks;
        for (int i = 0; i <= room.WidthCm / 100; ++i) topMarks.insert(std::lround(l + i * 100 * room.ScaleFactor));
        for (int i = 0; i <= room.HeightCm / 100; ++i) leftMarks.insert(std::lround(t + i * 100 * room.ScaleFactor));
        struct Patch {
            long x1, y1, x2, y2;
            bool Holds(long x, long y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
        } patches[] = {
            {l - 9, t - 9, l - 1, t - 1},
            {l + w - 8 * n - 5, t - 9, l + w + 9, t - 1},
            {l - 9, t + h + 1, l + 8 * m + 5, t + h + 9},
        };

        DrawRoom(true);
        const std::string name = std::to_string(c.first) + "x" + std::to_string(c.second);
        int wrong = 0;
        for (long y = t - 9; y <= t + h + 9; ++y)
            for (long x = l - 9; x <= l + w + 9; ++x) {
                if (x >= l && x <= l + w && y >= t && y <= t + h) continue;  // the inner rectangle
                const bool mark = (y >= t - 3 && y < t && topMarks.count(x)) || (x >= l - 3 && x < l && leftMarks.count(y));
                const bool patch = patches[0].Holds(x, y) || patches[1].Holds(x, y) || patches[2].Holds(x, y);
                const bool dot = (y & 1) == 0 && (x & 3) == (y & 3);  // the close-dot tile, screen-aligned
                int want = ink.count({x, y}) || mark ? LightCyan : patch || !dot ? Black : Blue;
                if (GetPixel(x, y) != want && ++wrong <= 5)
                    ADD_FAILURE() << name << ": " << x << "," << y << " is " << GetPixel(x, y) << ", not " << want;
            }
        EXPECT_EQ(wrong, 0) << name;
        EXPECT_GT(ink.size(), 20u) << name;
    }
}

TEST_F(PlanTest, PrintViewDrawsTheSameShapesInWhite) {
    MakeRoom(500, 400);
    DrawRoom(true);
    Framebuffer editor = Screen();
    SetUp();
    MakeRoom(500, 400);
    DrawRoom(false);
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x)
            ASSERT_EQ(GetPixel(x, y), editor.pixels[y][x] == Black ? Black : White) << x << "," << y;
}

TEST_F(PlanTest, FurnitureShowsItsNumberAndItsNameOnlyWhenLaidOut) {
    MakeRoom(500, 400);
    const std::string name = std::string("Skříň"_cp);
    int k = AddPiece(200, 150, 100, 60, 1, name);
    AddPiece(300, 300, 50, 50, 0);
    PlanItem& p = TheDesign.furniture[k];
    ASSERT_EQ(LabelModeFor(p), 2);

    // Mode 1: the outline and the number in the 8 x 8 font at (x + 2, y + 2).
    SetColor(LightGreen);
    DrawFurniture(k);
    Framebuffer numberOnly = Screen();
    ClearDevice();
    SetColor(LightGreen);
    DrawFrame(p.Left, p.Top, p.WidthPx, p.HeightPx);
    SetTextStyle(DefaultFont, HorizDir, 1);
    OutTextXY(p.Left + 2, p.Top + 2, "1");
    EXPECT_TRUE(SameScreen(numberOnly, Screen()));

    // Mode 2 adds the name in the small font at (x + 2, y + 8), within the width that
    // the fit test measured.
    ClearDevice();
    p.StateCode = 2;
    SetColor(LightGreen);
    DrawFurniture(k);
    SetTextStyle(SmallFont, HorizDir, 4);
    const long nameRight = p.Left + 2 + TextWidth(name) - 1;
    int ink = 0;
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x) {
            if (GetPixel(x, y) == numberOnly.pixels[y][x]) continue;
            ++ink;
            EXPECT_EQ(GetPixel(x, y), LightGreen);
            EXPECT_GE(x, p.Left + 2) << x << "," << y;
            EXPECT_LE(x, nameRight) << x << "," << y;
            EXPECT_GE(y, p.Top + 8) << x << "," << y;
            EXPECT_LT(y, p.Top + p.HeightPx) << x << "," << y;
        }
    EXPECT_GT(ink, 0);
    EXPECT_LT(nameRight, p.Left + p.WidthPx - 8) << "the fit test leaves ten pixels";
    // Exactly the number picture with the name written at (x + 2, y + 8).
    Framebuffer withName = Screen();
    Screen() = numberOnly;
    SetColor(LightGreen);
    SetTextStyle(SmallFont, HorizDir, 4);
    OutTextXY(p.Left + 2, p.Top + 8, name);
    EXPECT_TRUE(SameScreen(withName, Screen()));
    Screen() = withName;

    // Drawn in Black it is gone.
    SetColor(Black);
    DrawFurniture(k);
    EXPECT_EQ(Count(0, 0, ScreenWidth - 1, ScreenHeight - 1, Black), 640 * 480);
}

// The name goes right under the number: the marks of every accented capital keep out of
// the number's cell, rows y + 2 to y + 9, whatever the number.
TEST_F(PlanTest, ANameOfAccentedCapitalsKeepsItsNumbersPixels) {
    MakeRoom(500, 400);
    for (int i = 0; i < 12; ++i) AddPiece(static_cast<uint16_t>(110 + 25 * i), 120, 20, 20, 0);
    int checked = 0;
    for (int i = 0; i < ComposedGlyphCount; ++i) {
        const ComposedGlyph& g = ComposedGlyphs[i];
        if (!std::isupper(static_cast<unsigned char>(g.base))) continue;
        const std::string name(3, static_cast<char>(g.code));
        for (int k : {1, 12}) {
            PlanItem& p = TheDesign.furniture[k];
            p.WidthCm = p.HeightCm = 100;
            p.WidthPx = p.HeightPx = CmToPx(100);
            p.Name.Set(name);
            const long cellRight = p.Left + 2 + 8 * static_cast<long>(std::to_string(k).size()) - 1;
            Framebuffer numberOnly;
            for (uint8_t mode : {uint8_t{1}, uint8_t{2}}) {
                ClearDevice();
                p.StateCode = mode;
                SetColor(LightGreen);
                DrawFurniture(k);
                if (mode == 1) {
                    numberOnly = Screen();
                    continue;
                }
                int differing = 0;
                for (long y = p.Top + 2; y <= p.Top + 9; ++y)
                    for (long x = p.Left + 2; x <= cellRight; ++x) differing += GetPixel(x, y) != numberOnly.pixels[y][x];
                EXPECT_EQ(differing, 0) << Cp852ToUtf8(name) << " on piece " << k;
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 2 * 30);
}

// A name that the fit test passes, as long as it can be, still keeps inside the width.
TEST_F(PlanTest, LongestFittingNameStaysWithinTheMeasuredWidth) {
    MakeRoom(500, 400);
    std::string name;
    int k = AddPiece(150, 100, 300, 40, 2);
    PlanItem& p = TheDesign.furniture[k];
    const std::string_view letters = "WMmwŽŠÁ Ů_9"_cp;
    for (std::size_t i = 0; name.size() < 20; ++i) {
        std::string longer = name + letters[i % letters.size()];
        p.Name.Set(longer);
        if (LabelModeFor(p) != 2) break;
        name = longer;
    }
    p.Name.Set(name);
    SetColor(Yellow);
    DrawFurniture(k);
    SetTextStyle(SmallFont, HorizDir, 4);
    long right = p.Left + 2 + TextWidth(name) - 1;
    for (auto [x, y] : PixelsOf(Yellow, p.Left + 1, p.Top + 8, p.Left + p.WidthPx - 1, p.Top + p.HeightPx - 1))
        EXPECT_LE(x, right) << x << "," << y;
}

TEST_F(PlanTest, PlanColoursFurnitureByLock) {
    MakeRoom(500, 400);
    struct Case {
        uint8_t code;
        int colour;
    } cases[] = {{0, LightGreen}, {12, LightGreen}, {21, Blue}, {32, Blue}};
    uint16_t x = 130;
    for (const Case& c : cases) {
        AddPiece(x, 200, 60, 40, c.code, "A");
        x = static_cast<uint16_t>(x + 90);
    }
    DrawPlan();
    for (int k = 1; k <= 4; ++k) {
        const PlanItem& p = TheDesign.furniture[k];
        EXPECT_EQ(GetPixel(p.Left + p.WidthPx, p.Top + p.HeightPx / 2), cases[k - 1].colour) << k;
        EXPECT_EQ(GetPixel(p.Left + p.WidthPx / 2, p.Top), cases[k - 1].colour) << k;
        EXPECT_EQ(p.StateCode, cases[k - 1].code);
    }
}

TEST_F(PlanTest, WindowIsSixLinesOnABlackOpening) {
    struct Case {
        Half half;
        std::set<long> columns, rows;  // full-length lines of the window rectangle
    } cases[] = {
        // Top wall, 90 cm at 50 cm: (149, 59), 77 x 10.
        {Half::TopLeft, {149, 226}, {59, 61, 67, 69}},
        // Left wall, 90 cm at 50 cm: (96, 112), 10 x 77.
        {Half::LeftUpper, {96, 98, 104, 106}, {112, 189}},
    };
    for (const Case& c : cases) {
        SetUp();
        MakeRoom(500, 400);
        Paint(Red);
        int k = AddWindow(c.half, 90, 50);
        const PlanItem& wnd = TheDesign.windows[k];
        DrawWindow(k, LightCyan, Black);
        long x1 = wnd.Left, y1 = wnd.Top, x2 = x1 + wnd.WidthPx, y2 = y1 + wnd.HeightPx;
        EXPECT_EQ(Count(0, 0, ScreenWidth - 1, ScreenHeight - 1, Red), 640 * 480 - (x2 - x1 + 1) * (y2 - y1 + 1));
        for (long y = y1; y <= y2; ++y)
            for (long x = x1; x <= x2; ++x)
                EXPECT_EQ(GetPixel(x, y), c.columns.count(x) || c.rows.count(y) ? LightCyan : Black) << x << "," << y;
    }
}

TEST_F(PlanTest, DoorIsTwoJambsAcrossTheWall) {
    struct Case {
        Half half;
        std::set<long> columns, rows;
    } cases[] = {
        {Half::BottomLeft, {149, 226}, {}},      // (149, 410), 77 x 10
        {Half::RightUpper, {}, {112, 189}},      // (532, 112), 10 x 77
    };
    for (const Case& c : cases) {
        SetUp();
        MakeRoom(500, 400);
        Paint(Red);
        int k = AddDoor(c.half, 90, 50);
        const PlanItem& d = TheDesign.doors[k];
        DrawDoor(k, Yellow, Black);
        for (long y = d.Top; y <= d.Top + d.HeightPx; ++y)
            for (long x = d.Left; x <= d.Left + d.WidthPx; ++x)
                EXPECT_EQ(GetPixel(x, y), c.columns.count(x) || c.rows.count(y) ? Yellow : Black) << x << "," << y;
        DrawDoorOutline(k, LightCyan);
        EXPECT_EQ(Count(d.Left, d.Top, d.Left + d.WidthPx, d.Top + d.HeightPx, Yellow), 0);
    }
}

// The eight ways a door can open: hinge, the leaf's far end, and the other end of the arc
// (the opposite jamb), with the quadrant around the hinge that the arc sweeps.
TEST_F(PlanTest, DoorSwingTable) {
    struct Case {
        Half half;
        uint8_t swing;
        Point hinge, tip, arcEnd;
        int sx, sy;  // the quadrant: signs of x and y (screen, y down) from the hinge
    } cases[] = {
        {Half::TopLeft, 1, {149, 69}, {149, 146}, {226, 69}, +1, +1},
        {Half::TopLeft, 2, {226, 69}, {226, 146}, {149, 69}, -1, +1},
        {Half::LeftUpper, 1, {106, 112}, {183, 112}, {106, 189}, +1, +1},
        {Half::LeftUpper, 2, {106, 189}, {183, 189}, {106, 112}, +1, -1},
        {Half::RightUpper, 1, {532, 112}, {455, 112}, {532, 189}, -1, +1},
        {Half::RightUpper, 2, {532, 189}, {455, 189}, {532, 112}, -1, -1},
        {Half::BottomLeft, 1, {149, 410}, {149, 333}, {226, 410}, +1, -1},
        {Half::BottomLeft, 2, {226, 410}, {226, 333}, {149, 410}, -1, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        MakeRoom(500, 400);
        int k = AddDoor(c.half, 90, 50);
        const uint8_t wall = TheDesign.doors[k].StateCode;
        SetColor(Yellow);
        DrawDoorSwing(k, c.swing);
        std::string label = "wall " + std::to_string(wall) + " swing " + std::to_string(c.swing);
        EXPECT_EQ(TheDesign.doors[k].StateCode, wall) << label << ": drawing leaves the door's state alone";
        const long r = 77;
        auto [hx, hy] = c.hinge;
        EXPECT_EQ(GetPixel(hx, hy), Yellow) << label;
        EXPECT_EQ(GetPixel(c.tip.x, c.tip.y), Yellow) << label;
        EXPECT_EQ(GetPixel(c.arcEnd.x, c.arcEnd.y), Yellow) << label;
        // The leaf: every pixel from the hinge to the tip.
        long steps = std::max(std::labs(c.tip.x - hx), std::labs(c.tip.y - hy));
        for (long i = 0; i <= steps; ++i) {
            long x = hx + (c.tip.x - hx) * i / steps, y = hy + (c.tip.y - hy) * i / steps;
            EXPECT_EQ(GetPixel(x, y), Yellow) << label << " leaf " << x << "," << y;
        }
        // The arc: every other yellow pixel lies at the radius, in the one quadrant.
        int onArc = 0;
        for (auto [x, y] : PixelsOf(Yellow)) {
            long dx = x - hx, dy = y - hy;
            if ((dx == 0 && c.tip.x == hx) || (dy == 0 && c.tip.y == hy)) continue;  // the leaf
            ++onArc;
            EXPECT_TRUE(dx * c.sx >= 0 && dy * c.sy >= 0) << label << " arc pixel " << x << "," << y;
            EXPECT_NEAR(std::hypot(double(dx), double(dy)), double(r), 1.0) << label << " " << x << "," << y;
        }
        EXPECT_GT(onArc, 100) << label;
        // The diagonal of the quadrant is on the arc.
        long d = std::lround(r / std::sqrt(2.0));
        EXPECT_GT(Count(hx + c.sx * d - 1, hy + c.sy * d - 1, hx + c.sx * d + 1, hy + c.sy * d + 1, Yellow), 0) << label;
    }
}

TEST_F(PlanTest, ModeZeroDrawsBothSwings) {
    MakeRoom(500, 400);
    int k = AddDoor(Half::TopLeft, 90, 50, 2);
    SetColor(Yellow);
    DrawDoorSwing(k, 1);
    Points first = PixelsOf(Yellow);
    ClearDevice();
    DrawDoorSwing(k, 2);
    Points both = PixelsOf(Yellow);
    both.insert(first.begin(), first.end());
    ClearDevice();
    DrawDoorSwing(k, 0);
    EXPECT_EQ(PixelsOf(Yellow), both);
    EXPECT_EQ(TheDesign.doors[k].StateCode, WallTop + 20);
}

TEST_F(PlanTest, PlanDrawsOpeningsOverTheWallAndSwingsOverFurniture) {
    MakeRoom(500, 400);
    // A piece lying across the leaf of the door opened with swing 1 at x = 149.
    int piece = AddPiece(120, 100, 80, 40, 0);
    int door = AddDoor(Half::TopLeft, 90, 50, 1);
    AddDoor(Half::RightLower, 90, 50, 0);
    AddWindow(Half::BottomRight, 120, 30);
    DrawPlan();
    EXPECT_EQ(TheDesign.doors[door].StateCode, 11) << "the stored swing is kept";
    EXPECT_EQ(TheDesign.doors[2].StateCode, 3);
    const PlanItem& p = TheDesign.furniture[piece];
    EXPECT_EQ(GetPixel(149, p.Top), Yellow) << "the leaf crosses the piece's outline";
    EXPECT_EQ(GetPixel(140, p.Top), LightGreen);
    // Openings replace the hatch: black inside, their lines on the band.
    const PlanItem& d = TheDesign.doors[door];
    EXPECT_EQ(Count(d.Left + 1, d.Top, d.Left + d.WidthPx - 1, d.Top + d.HeightPx - 1, Blue), 0);
    EXPECT_EQ(Count(d.Left + 1, d.Top, d.Left + d.WidthPx - 1, d.Top + d.HeightPx, Yellow), 0)
        << "no swing line inside the opening";
    const PlanItem& closed = TheDesign.doors[2];
    EXPECT_EQ(Count(closed.Left - 80, closed.Top, closed.Left - 1, closed.Top + closed.HeightPx, Yellow), 0)
        << "a closed door has no swing";
    const PlanItem& wnd = TheDesign.windows[1];
    EXPECT_EQ(GetPixel(wnd.Left, wnd.Top + 5), LightCyan);
    EXPECT_EQ(GetPixel(wnd.Left + 5, wnd.Top + 5), Black);
}

}  // namespace
}  // namespace zar
