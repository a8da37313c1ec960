// The drawn look: which pixel each primitive sets, in which colour, and what it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/cp852.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "support/pixels.h"
#include "ui/widgets.h"

namespace zar {
namespace {

using test::Count;
using test::Paint;
using test::SameScreen;

// The tests paint a known background, call one widget, then read the screen back: pixel by pixel,
// by counting a colour in a closed rectangle, or by comparing with a picture drawn by hand from
// simpler calls. Pixels, current colour and text style are state shared through the graphics
// layer, so the fixture resets them before each test. Loops over cases and tests that draw a
// picture twice call SetUp again themselves. A picture needed later must be copied into a
// Framebuffer before that, because SetUp clears the screen.
class WidgetsTest : public testing::Test {
protected:
    void SetUp() override {
        ResetGraphicsState();
        ClearDevice();
    }
    static int Px(long x, long y) { return GetPixel(x, y); }
    // Everything outside the closed rectangle still has colour c.
    static bool UntouchedOutside(long x1, long y1, long x2, long y2, int c) {
        for (long y = 0; y < ScreenHeight; ++y)
            for (long x = 0; x < ScreenWidth; ++x)
                if ((x < x1 || x > x2 || y < y1 || y > y2) && GetPixel(x, y) != c) return false;
        return true;
    }
};

TEST_F(WidgetsTest, BevelCornersTakeTheColourOfTheLineDrawnLast) {
    // The top right and bottom left corners belong to two lines of different colours. Both rows
    // expect the colour of the right and bottom lines there, so those lines have to be drawn after
    // the left and top ones.
    struct Case {
        void (*draw)(uint16_t, uint16_t, uint16_t, uint16_t);
        int topLeft, topRight, bottomLeft, bottomRight, left, top, right, bottom;
    } cases[] = {
        {RaisedBevel, White, DarkGray, DarkGray, DarkGray, White, White, DarkGray, DarkGray},
        {SunkenBevel, DarkGray, White, White, White, DarkGray, DarkGray, White, White},
    };
    for (const Case& c : cases) {
        SetUp();
        FilledBox(10, 10, 40, 20, LightGray);
        c.draw(10, 10, 40, 20);
        EXPECT_EQ(Px(10, 10), c.topLeft);
        EXPECT_EQ(Px(50, 10), c.topRight);
        EXPECT_EQ(Px(10, 30), c.bottomLeft);
        EXPECT_EQ(Px(50, 30), c.bottomRight);
        EXPECT_EQ(Px(10, 20), c.left);
        EXPECT_EQ(Px(30, 10), c.top);
        EXPECT_EQ(Px(50, 20), c.right);
        EXPECT_EQ(Px(30, 30), c.bottom);
        // The sides lie on columns 10 and 50 and rows 10 and 30, which leaves columns 11 to 49 and
        // rows 11 to 29: 39 by 19 pixels.
        EXPECT_EQ(Count(11, 11, 49, 29, LightGray), 39 * 19) << "the interior is not touched";
    }
}

// This holds only while OutlineBox and RaisedBevel read the same four arguments as the same ring
// of pixels. If one were a pixel larger, bevel colours would remain or grey would show outside.
TEST_F(WidgetsTest, LightGrayOutlineOverARaisedBevelOnAGrayFaceRemovesIt) {
    FilledBox(100, 100, 60, 30, LightGray);
    RaisedBevel(100, 100, 60, 30);
    OutlineBox(100, 100, 60, 30, LightGray);
    EXPECT_EQ(Count(100, 100, 160, 130, LightGray), 61 * 31);
    EXPECT_TRUE(UntouchedOutside(100, 100, 160, 130, Black));
}

TEST_F(WidgetsTest, FilledBoxCoversTheClosedRectangle) {
    // Width and height are distances between corners, not pixel counts: 5 + 3 and 6 + 2 put the
    // far corner at (8, 8), so 4 columns and 3 rows are filled.
    FilledBox(5, 6, 3, 2, Red);
    EXPECT_EQ(Count(5, 6, 8, 8, Red), 4 * 3);
    EXPECT_TRUE(UntouchedOutside(5, 6, 8, 8, Black));
}

// A tilde is never drawn; it puts a black underline on row y + 16 under the next letter.
TEST_F(WidgetsTest, TildeMarksTheHotKeyWithAnUnderlineOnRowSixteen) {
    // The caption is what the button receives, shown is the same text without the tilde, and
    // before and hot split off the part left of the marked letter and the letter itself. An empty
    // hot means that no underline is expected.
    struct Case {
        std::string_view caption, shown, before, hot;
    } cases[] = {
        {"~Ano", "Ano", "", "A"},
        {"Ot~evřít"_cp, "Otevřít"_cp, "Ot", "e"},
        {"Nic", "Nic", "", ""},
    };
    const uint16_t x = 200, y = 100, w = 100;
    for (const Case& c : cases) {
        SetUp();
        FilledBox(x, y, w, 20, LightGray);
        SetTextStyle(SmallFont, HorizDir, 5);
        SetColor(Black);
        // TextWidth measures in the style in force, so the style has to be set before this line.
        // The division drops an odd pixel, which puts the text half a pixel left of the true
        // centre.
        int offset = (w - TextWidth(c.shown)) / 2;
        OutTextXY(x + offset, y + 1, c.shown);
        // The second pass, one pixel to the right, thickens the strokes; a caption drawn once
        // would not match.
        OutTextXY(x + offset + 1, y + 1, c.shown);
        // The underline starts one pixel left of the letter's position and is as long as the
        // letter is wide. Both ends are included, hence the second - 1.
        long first = x + offset + TextWidth(c.before) - 1, last = first + TextWidth(c.hot) - 1;
        if (!c.hot.empty()) {
            SetColor(Black);
            Line(first, y + 16, last, y + 16);
        }
        Framebuffer expected = Screen();

        SetUp();
        FilledBox(x, y, w, 20, LightGray);
        // SetUp has just reset the graphics state and no style is set here, so the caption matches
        // only if ButtonCaption chooses its own font, size and colour.
        ButtonCaption(x, y, w, c.caption);
        EXPECT_TRUE(SameScreen(expected, Screen())) << c.shown;
        if (!c.hot.empty()) {
            for (long px = first; px <= last; ++px) EXPECT_EQ(Px(px, y + 16), Black) << c.shown << " " << px;
        }
    }
}

TEST_F(WidgetsTest, CaptionLeavesTheSmallFontAtSizeFiveInBlack) {
    // Colour and font start out different from the expected ones, so that leftover state cannot
    // satisfy the checks.
    SetColor(Yellow);
    SetTextStyle(DefaultFont, HorizDir, 1);
    ButtonCaption(10, 10, 70, "Nic");
    EXPECT_EQ(GetColor(), Black);
    EXPECT_EQ(TextWidth("Zadejte"), FontTextWidth(SmallFont, 5, "Zadejte"));
}

TEST_F(WidgetsTest, PushButtonHasABlackRimWithCutCornersAndARaisedFace) {
    // Red is not a colour of the button, so a pixel that is still red was not drawn on.
    Paint(Red);
    const uint16_t x = 40, y = 60, w = 70;
    // An empty caption keeps text off the face, which lets the face be counted exactly below.
    PushButton(x, y, w, "");
    for (auto [cx, cy] : {std::pair{x, y}, {x + w, y}, {x, y + 20}, {x + w, y + 20}})
        EXPECT_EQ(Px(cx, cy), Red) << cx << "," << cy;
    EXPECT_EQ(Count(x + 1, y, x + w - 1, y, Black), w - 1);
    EXPECT_EQ(Count(x + 1, y + 20, x + w - 1, y + 20, Black), w - 1);
    EXPECT_EQ(Count(x, y + 1, x, y + 19, Black), 19);
    EXPECT_EQ(Count(x + w, y + 1, x + w, y + 19, Black), 19);
    EXPECT_EQ(Px(x + 1, y + 1), White);
    EXPECT_EQ(Px(x + 1, y + 19), DarkGray);
    EXPECT_EQ(Px(x + w - 1, y + 1), DarkGray);
    EXPECT_EQ(Px(x + w - 1, y + 19), DarkGray);
    // Inside rim and bevel remain columns 42 to 108 and rows 62 to 78, that is 67 by 17 pixels.
    EXPECT_EQ(Count(x + 2, y + 2, x + w - 2, y + 18, LightGray), (w - 3) * 17);
    EXPECT_TRUE(UntouchedOutside(x, y, x + w, y + 20, Red));
}

TEST_F(WidgetsTest, DefaultButtonAddsASecondRimOutside) {
    Paint(Red);
    const uint16_t x = 40, y = 60, w = 70;
    DefaultButton(x, y, w, "");
    // Outer ring: cut corners; inner ring: full corners.
    for (auto [cx, cy] : {std::pair{x - 1, y - 1}, {x + w + 1, y - 1}, {x - 1, y + 21}, {x + w + 1, y + 21},
                          {x - 1, y}, {x, y - 1}, {x + w + 1, y + 20}})
        EXPECT_EQ(Px(cx, cy), Red) << cx << "," << cy;
    // The four corners that PushButton leaves in the background colour are black here. The outer
    // ring is cut back further than the inner one: on its top side columns 39 and 40 stay red and
    // black begins at 41.
    for (auto [cx, cy] : {std::pair{x, y}, {x + w, y}, {x, y + 20}, {x + w, y + 20}, {x - 1, y + 1}, {x + 1, y - 1},
                          {x + w + 1, y + 19}, {x + w - 1, y + 21}})
        EXPECT_EQ(Px(cx, cy), Black) << cx << "," << cy;
    EXPECT_EQ(Px(x + 1, y + 1), White);
    EXPECT_EQ(Px(x + w - 1, y + 19), DarkGray);
    EXPECT_TRUE(UntouchedOutside(x - 1, y - 1, x + w + 1, y + 21, Red));
}

TEST_F(WidgetsTest, PressedLookSwapsTheFaceEdgesAndKeepsTheRim) {
    const uint16_t x = 40, y = 60, w = 70;
    PushButton(x, y, w, "Ok");
    Framebuffer before = Screen();
    PressedLook(x, y, w);
    EXPECT_EQ(Px(x + 1, y + 1), DarkGray);
    EXPECT_EQ(Px(x + 1, y + 19), White);
    EXPECT_EQ(Px(x + w - 1, y + 1), White);
    EXPECT_EQ(Px(x + w - 1, y + 19), White);
    EXPECT_EQ(Px(x + 30, y + 1), DarkGray);
    EXPECT_EQ(Px(x + 30, y + 19), White);
    // Only the bevel ring changes.
    for (long py = 0; py < ScreenHeight; ++py)
        for (long px = 0; px < ScreenWidth; ++px) {
            // The first four comparisons alone would select whole lines across the screen; the
            // range checks trim them to the outline from (41, 61) to (109, 79).
            bool ring = (px == x + 1 || px == x + w - 1 || py == y + 1 || py == y + 19) && px >= x + 1 &&
                        px <= x + w - 1 && py >= y + 1 && py <= y + 19;
            if (!ring) {
                // ASSERT ends the test at the first wrong pixel, where EXPECT could report
                // thousands.
                ASSERT_EQ(Px(px, py), before.pixels[py][px]) << px << "," << py;
            }
        }
}

TEST_F(WidgetsTest, PanelWithGrooveAndCloseBox) {
    Paint(Red);
    const uint16_t x = 100, y = 100, w = 290, h = 160;
    Panel(x, y, w, h, true, true);
    EXPECT_TRUE(UntouchedOutside(x, y, x + w, y + h, Red));
    // Outer black border, white highlight inside it on top and left only.
    EXPECT_EQ(Count(x, y, x + w, y, Black), w + 1);
    EXPECT_EQ(Count(x, y + h, x + w, y + h, Black), w + 1);
    EXPECT_EQ(Count(x, y, x, y + h, Black), h + 1);
    EXPECT_EQ(Count(x + w, y, x + w, y + h, Black), h + 1);
    EXPECT_EQ(Px(x + 1, y + 1), White);
    EXPECT_EQ(Px(x + 150, y + 1), White);
    EXPECT_EQ(Px(x + 1, y + 80), White);
    EXPECT_EQ(Px(x + w - 1, y + 80), LightGray);
    EXPECT_EQ(Px(x + 150, y + h - 1), LightGray);
    // Inner frame: black on top and left, white on right and bottom.
    EXPECT_EQ(Px(x + 150, y + 4), Black);
    EXPECT_EQ(Px(x + 4, y + 80), Black);
    EXPECT_EQ(Px(x + w - 4, y + 80), White);
    EXPECT_EQ(Px(x + 150, y + h - 4), White);
    // The two mixed corners of the inner frame are white, so its right and bottom lines win over
    // the black ones.
    EXPECT_EQ(Px(x + w - 4, y + 4), White);
    EXPECT_EQ(Px(x + 4, y + h - 4), White);
    EXPECT_EQ(Px(x + 3, y + 80), LightGray);
    // The close box sits inside the groove, at (x + 5, y + 5), with a doubled black X.
    const long cx = x + 4, cy = y + 4;
    // The point (cx, cy) lies one pixel up and left of the box, so the box spans offsets 1 to 15.
    EXPECT_EQ(Px(cx + 1, cy + 1), White);
    EXPECT_EQ(Px(cx + 15, cy + 15), DarkGray);
    EXPECT_EQ(Px(cx + 2, cy + 2), LightGray);
    for (auto [dx, dy] : {std::pair{5, 4}, {11, 10}, {5, 5}, {11, 11}, {8, 7}, {8, 8}, {5, 10}, {11, 4}, {5, 11}, {11, 5}})
        EXPECT_EQ(Px(cx + dx, cy + dy), Black) << dx << "," << dy;
    // Two diagonals fall, from (5, 4) and (5, 5), and two rise, from (5, 10) and (5, 11), each 7
    // pixels long. They share only (8, 7) and (8, 8), as the other two crossings fall between
    // pixels: 28 - 2 = 26.
    EXPECT_EQ(Count(cx + 2, cy + 2, cx + 14, cy + 14, Black), 4 * 7 - 2) << "four diagonals, crossing at two pixels";
}

TEST_F(WidgetsTest, PanelWithoutGrooveHasItsCloseBoxInTheCorner) {
    const uint16_t x = 100, y = 100;
    Panel(x, y, 100, 60, false, true);
    // Without the groove the box offsets count from the panel's own corner instead of from (x + 4,
    // y + 4).
    EXPECT_EQ(Px(x + 1, y + 1), White);
    EXPECT_EQ(Px(x + 15, y + 15), DarkGray);
    EXPECT_EQ(Px(x + 5, y + 4), Black);
    EXPECT_EQ(Px(x + 4, y + 4), LightGray) << "no groove";
}

TEST_F(WidgetsTest, TitleBarFillsInsideItsFrameAndLeavesTheTitleStyle) {
    Paint(LightGray);
    const uint16_t x = 221, y = 156, w = 196;
    TitleBar(x, y, w, Blue, White, "");
    // The bar fills columns 222 to 416 and rows 157 to 171. The empty title leaves no text pixels
    // to disturb the count.
    EXPECT_EQ(Count(x + 1, y + 1, x + w - 1, y + 15, Blue), (w - 1) * 15);
    EXPECT_TRUE(UntouchedOutside(x + 1, y + 1, x + w - 1, y + 15, LightGray));
    TitleBar(x, y, w, Blue, Yellow, "Chyba");
    EXPECT_EQ(GetColor(), Yellow);
    EXPECT_EQ(TextWidth("Chyba"), FontTextWidth(SmallFont, 5, "Chyba"));
}

TEST_F(WidgetsTest, TitleIsCentredOnTheBar) {
    const uint16_t x = 100, y = 100, w = 196;
    std::string_view title = "Nová místnost"_cp;
    TitleBar(x, y, w, Blue, White, title);
    Framebuffer bar = Screen();
    SetUp();
    // With closed corners, w - 2 and 14 reach x + w - 1 and y + 15, the same area that TitleBar
    // fills.
    FilledBox(x + 1, y + 1, w - 2, 14, Blue);
    SetColor(White);
    SetTextStyle(SmallFont, HorizDir, 5);
    int offset = (w - 2 - TextWidth(title)) / 2;
    // The text origin is one row above y, although the bar itself starts at y + 1.
    OutTextXY(x + 1 + offset, y - 1, title);
    OutTextXY(x + 2 + offset, y - 1, title);
    EXPECT_TRUE(SameScreen(bar, Screen()));
}

// Every title of the program, accents and descenders included, stays on its bar.
TEST_F(WidgetsTest, EveryTitleStaysOnItsBar) {
    const uint16_t x = 221, y = 156, w = 196;
    for (std::string_view title : {"Pojmenování objektu"_cp, "Uložení návrhu"_cp, "Otevřít návrh"_cp, "Nová místnost"_cp,
                                   "Nový nábytek"_cp, "Nové dveře"_cp, "Nové okno"_cp, "Potvrzení"_cp, "Potvzení"_cp, "Chyba"_cp,
                                   "Informace"_cp, "ŽŠČŘĎŤŇÁÉÍÚÝĚ gjpqy"_cp}) {
        // Repainting removes the previous title, whose white pixels could otherwise satisfy the
        // count below.
        Paint(LightGray);
        TitleBar(x, y, w, Blue, White, title);
        EXPECT_TRUE(UntouchedOutside(x + 1, y + 1, x + w - 1, y + 15, LightGray)) << Cp852ToUtf8(title);
        // A title that was not drawn at all would pass the check above, so some white has to be
        // found on the bar.
        EXPECT_GT(Count(x + 1, y + 1, x + w - 1, y + 15, White), 0) << Cp852ToUtf8(title);
    }
}

TEST_F(WidgetsTest, HatchDrawsDiagonalsEveryStepAndOffsetsTheUpperRightCorner) {
    // The lists hold the offsets lit on the top row and in the left column. In the 20 by 10 case,
    // lines from 0, 3, 6 and 9 reach the bottom, while those ending at the right side start at 13,
    // 16 and 19, which is w - h = 10 plus 3, 6 and 9. The gap between 9 and 13 is therefore 4, not
    // 3.
    struct Case {
        uint16_t w, h;
        uint8_t step;
        std::vector<int> topRow, leftColumn;
    } cases[] = {
        {12, 12, 3, {0, 3, 6, 9, 12}, {0, 3, 6, 9, 12}},
        {20, 10, 3, {0, 3, 6, 9, 13, 16, 19}, {0, 3, 6, 9}},
        {16, 16, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        const uint16_t x = 50, y = 40;
        Hatch(x, y, c.w, c.h, c.step, LightGray);
        EXPECT_TRUE(UntouchedOutside(x, y, x + c.w, y + c.h, Black));
        // At step 1 the diagonals leave no gaps, so the closed rectangle is solid, 17 by 17
        // pixels, and the empty lists are not used.
        if (c.step == 1) {
            EXPECT_EQ(Count(x, y, x + c.w, y + c.h, LightGray), (c.w + 1) * (c.h + 1));
            continue;
        }
        std::vector<int> top, left;
        for (int i = 0; i <= c.w; ++i)
            if (Px(x + i, y) == LightGray) top.push_back(i);
        for (int j = 0; j <= c.h; ++j)
            if (Px(x, y + j) == LightGray) left.push_back(j);
        // Comparing whole lists also catches extra lines, which the diagonal check below would not
        // notice.
        EXPECT_EQ(top, c.topRow) << c.w << "x" << c.h;
        EXPECT_EQ(left, c.leftColumn) << c.w << "x" << c.h;
        // Every line runs at 45 degrees down and to the right.
        for (int i : c.topRow)
            for (int d = 0; i + d <= c.w && d <= c.h; ++d) EXPECT_EQ(Px(x + i + d, y + d), LightGray);
    }
}

}  // namespace
}  // namespace zar
