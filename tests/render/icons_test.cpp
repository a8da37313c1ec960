// The icon table: storage order, the drawn pixels, the fixed measure picture and the
// review sheet of all icons.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "gfx/graphics.h"
#include "render/icon_art.h"
#include "render/icons.h"
#include "support/pixels.h"
#include "support/reference_image.h"

namespace zar {
namespace {

using test::Paint;
using test::SameScreen;

// Checks the 16 x 16 icons at both ends: the bytes held in the icon table, and the pixels that
// drawing leaves in a framebuffer shared by the whole program. The fixture clears that framebuffer
// before each test, so a pixel no icon touched reads Black unless the test paints its own
// background. Expected pictures come from literals, from the text art or from the table itself.
// Table bytes are mostly reached through the helper that turns column and row into an index, while
// screen pixels are read by x and y.
class IconsTest : public testing::Test {
protected:
    void SetUp() override {
        ResetGraphicsState();
        ClearDevice();
    }
    // Columns are stored one after another, each from top to bottom: At(0, 15) is 15, At(1, 0) is
    // 16 and At(15, 15) is 255.
    static std::size_t At(int c, int r) { return static_cast<std::size_t>(c * 16 + r); }
};

// Fills the first sixteen bytes only. They must appear as a vertical line; a drawing routine that
// read row by row would show a horizontal one.
TEST_F(IconsTest, ReadsColumnByColumn) {
    Icon icon;
    icon.fill(Transparent);
    for (int r = 0; r < 16; ++r) icon[At(0, r)] = Red;
    DrawIcon(100, 50, icon);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(GetPixel(100 + c, 50 + r), c == 0 ? Red : Black) << "c " << c << " r " << r;
}

// The six strings are rows 6 to 11 of the picture, with 'E' for Yellow and '0' for Black; the rows
// above and below are transparent.
TEST_F(IconsTest, MeasureIsTheRulerPicture) {
    constexpr std::string_view rows[6] = {
        "0000000000000000", "0E0E0E0E0E0E0E00", "0E0EEE0EEE0EEE00",
        "0E0EEEEEEEEEEEE0", "0EEEEEEEEEEEEEE0", "0000000000000000",
    };
    const Icon& icon = IconTable[IconMeasure];
    const uint8_t firstColumn[16] = {255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255};
    // Indexes the raw bytes without At, so the storage order is checked independently of the
    // helper.
    for (int r = 0; r < 16; ++r) EXPECT_EQ(icon[static_cast<std::size_t>(r)], firstColumn[r]) << r;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            uint8_t want = Transparent;
            if (r >= 6 && r <= 11) {
                char ch = rows[r - 6][static_cast<std::size_t>(c)];
                want = static_cast<uint8_t>(ch == 'E' ? Yellow : Black);
            }
            EXPECT_EQ(icon[At(c, r)], want) << "c " << c << " r " << r;
        }
}

// Equal transparency is what lets one state be drawn straight over the other without erasing
// first.
TEST_F(IconsTest, ActiveMenuIconCoversExactlyTheMenuIcon) {
    const Icon& menu = IconTable[IconMenu];
    const Icon& active = IconTable[IconMenuActive];
    int differing = 0;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i] == Transparent, active[i] == Transparent) << i;
        differing += menu[i] != active[i];
    }
    // Without this, two identical icons would pass every other check here.
    EXPECT_GT(differing, 0);

    // Drawn over each other, either one replaces the other completely.
    DrawIcon(609, 449, IconMenuActive);
    DrawIcon(609, 449, IconMenu);
    Framebuffer once = Screen();
    ClearDevice();
    DrawIcon(609, 449, IconMenu);
    EXPECT_TRUE(SameScreen(once, Screen()));
}

// Every icon drawn over a painted screen shows its picture and leaves the rest alone.
TEST_F(IconsTest, DrawsThePictureAndLeavesTransparentPixels) {
    for (int i = 0; i < IconCount; ++i) {
        // Repainted for each icon, so the count of changed pixels below covers this icon alone.
        Paint(Magenta);
        DrawIcon(300, 200, i);
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c) {
                // The art is indexed row first, unlike the table, which is column first.
                char ch = IconArt[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                // A '.' keeps the background, digits stand for colours 0 to 9 and letters go on
                // from 10, so 'E' gives 14.
                int want = ch == '.' ? Magenta : (ch <= '9' ? ch - '0' : ch - 'A' + 10);
                ASSERT_EQ(GetPixel(300 + c, 200 + r), want) << IconName(i) << " c " << c << " r " << r;
            }
        int changed = 0;
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x) changed += Screen().pixels[y][x] != Magenta;
        // An opaque Magenta pixel looks the same as the background and can't be counted as
        // changed. Equal totals show that nothing was drawn outside the icon's square.
        int opaqueNotMagenta = 0;
        for (uint8_t b : IconTable[static_cast<std::size_t>(i)]) opaqueNotMagenta += b != Transparent && b != Magenta;
        EXPECT_EQ(changed, opaqueNotMagenta) << IconName(i);
    }
}

TEST_F(IconsTest, IconOverAnotherShowsItWhereTransparent) {
    DrawIcon(40, 40, IconWindow);
    DrawIcon(40, 40, IconCancel);
    const Icon& window = IconTable[IconWindow];
    const Icon& cancel = IconTable[IconCancel];
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            uint8_t top = cancel[At(c, r)], below = window[At(c, r)];
            // The upper icon wins, then the lower one, then the cleared screen.
            int want = top != Transparent ? top : below != Transparent ? below : int{Black};
            EXPECT_EQ(GetPixel(40 + c, 40 + r), want) << "c " << c << " r " << r;
        }
}

// From (630, 470) only the icon's first ten columns and rows fit on a 640 x 480 screen. The two
// loops cover everything outside that corner, so pixels wrapping round to another edge or line
// would be found.
TEST_F(IconsTest, ClipsAtTheScreenEdge) {
    DrawIcon(630, 470, IconPrint);
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < 630; ++x) ASSERT_EQ(Screen().pixels[y][x], Black) << x << "," << y;
    for (int y = 0; y < 470; ++y)
        for (int x = 630; x < ScreenWidth; ++x) ASSERT_EQ(Screen().pixels[y][x], Black) << x << "," << y;
    EXPECT_EQ(GetPixel(630, 476), Black);   // row 6 of the printer starts transparent
    EXPECT_EQ(GetPixel(631, 477), LightGray);
}

// Each icon is opaque somewhere and keeps to the colours its picture is made of.
TEST_F(IconsTest, IconsKeepToTheirColours) {
    // Entries stand in icon index order, so a new icon needs its set at the matching place. A set
    // left out at the end is empty and fails against any icon with an opaque pixel.
    const std::set<int> colours[IconCount] = {
        {LightRed},
        {Black, DarkGray, LightGray, LightCyan, White},
        {Black, Yellow},
        {DarkGray, LightGray, Black, LightRed, Yellow},
        {White, LightBlue, DarkGray, LightGray},
        {White, LightBlue, DarkGray, LightGray, Black},
        {Brown, Black, DarkGray, LightBlue},
        {Black, DarkGray, White, LightBlue},
        {Black, DarkGray, White, LightBlue},
        {Yellow},
        {Blue},
        {Red},
        {Brown, Black, DarkGray},
        {Brown, Black, DarkGray},
        {Brown, Black, DarkGray},
        {LightCyan, White, Black},
        {White, Black},
        {LightCyan, Blue},
        {LightCyan, Blue},
        {Black, Yellow, DarkGray},
        {Black, Yellow, DarkGray},
        {White, DarkGray, LightGray, Black, LightGreen},
    };
    for (int i = 0; i < IconCount; ++i) {
        std::set<int> used;
        for (uint8_t b : IconTable[static_cast<std::size_t>(i)])
            if (b != Transparent) used.insert(b);
        // Equality works both ways: an unexpected colour fails, and so does a listed one that is
        // no longer used.
        EXPECT_EQ(used, colours[i]) << IconName(i);
    }
}

TEST_F(IconsTest, NamesFollowTheIndexes) {
    EXPECT_STREQ(IconName(IconCancel), "IconCancel");
    EXPECT_STREQ(IconName(IconMeasure), "IconMeasure");
    EXPECT_STREQ(IconName(IconPrint), "IconPrint");
    std::set<std::string> names;
    // The set compares text, so two icons sharing a name would make it smaller than IconCount.
    for (int i = 0; i < IconCount; ++i) names.insert(IconName(i));
    EXPECT_EQ(names.size(), std::size_t{IconCount});
}

// Every icon at 4x on the menu face, with its name, and at 1x on the menu face and on
// black, as kept.
TEST_F(IconsTest, SheetOfEveryIconAsKept) {
    SetFillStyle(SolidFill, LightGray);
    Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    for (int i = 0; i < IconCount; ++i) {
        // Five cells of 128 pixels fill the 640 pixel width; icon 7 lands at (256, 95). Five rows
        // end at 475, so a 26th icon would start a row with almost no screen left.
        long cx = (i % 5) * 128, cy = (i / 5) * 95;
        const Icon& icon = IconTable[static_cast<std::size_t>(i)];
        for (int c = 0; c < 16; ++c)
            for (int r = 0; r < 16; ++r) {
                uint8_t b = icon[At(c, r)];
                if (b == Transparent) continue;
                SetFillStyle(SolidFill, b);
                // Bar includes both corners, so each icon pixel becomes a 4 x 4 block and the
                // enlarged picture ends at cx + 67, clear of the small copies at cx + 80.
                Bar(cx + 4 + c * 4, cy + 4 + r * 4, cx + 7 + c * 4, cy + 7 + r * 4);
            }
        DrawIcon(static_cast<uint16_t>(cx + 80), static_cast<uint16_t>(cy + 8), icon);
        SetFillStyle(SolidFill, Black);
        // Leaves a black margin of six pixels on every side of the second small copy.
        Bar(cx + 74, cy + 34, cx + 101, cy + 61);
        DrawIcon(static_cast<uint16_t>(cx + 80), static_cast<uint16_t>(cy + 40), icon);
        SetColor(Black);
        SetTextStyle(SmallFont, HorizDir, 4);
        OutTextXY(cx + 4, cy + 72, IconName(i));
    }
    EXPECT_TRUE(test::MatchesReference("render/icon-sheet"));
}

}  // namespace
}  // namespace zar
