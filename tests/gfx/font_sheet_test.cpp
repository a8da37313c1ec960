// Sheets of every glyph of the three fonts and some Czech texts, as kept.
#include <gtest/gtest.h>

#include <string>

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "support/reference_image.h"

namespace zar {
namespace {

std::string Row(int first, int count) {
    std::string s;
    for (int c = first; c < first + count; ++c) s += static_cast<char>(c == 0 ? ' ' : c);
    return s;
}

TEST(FontSheet, BitmapAndSmallFontsAsKept) {
    ResetGraphicsState();
    ClearDevice();
    long y = 2;
    // Font 0: 32 codes a row, a grey cell behind every other code shows the cells.
    SetTextStyle(DefaultFont, HorizDir, 1);
    for (int r = 0; r < 8; ++r) {
        for (int i = 0; i < 32; ++i) {
            int c = r * 32 + i;
            if ((i + r) % 2) {
                SetFillStyle(SolidFill, DarkGray);
                Bar(4 + i * 10, y, 4 + i * 10 + 7, y + 7);
            }
            SetColor(White);
            OutTextXY(4 + i * 10, y, std::string(1, static_cast<char>(c)));
        }
        y += 10;
    }
    // Font 2 at sizes 4 and 5, 64 codes a row.
    for (int size : {4, 5}) {
        SetTextStyle(SmallFont, HorizDir, size);
        SetColor(LightCyan);
        for (int r = 0; r < 4; ++r) {
            OutTextXY(4, y, Row(r * 64, 64));
            y += size == 4 ? 14 : 18;
        }
    }
    SetColor(White);
    SetTextStyle(SmallFont, HorizDir, 4);
    OutTextXY(4, y, "Příliš žluťoučký kůň úpěl ďábelské ódy"_cp);
    OutTextXY(330, y, "ŽLUŤOUČKÝ KŮŇ ĚŠČŘŽÝÁÍÉ ÚŮ ĎŤŇ"_cp);
    y += 14;
    SetTextStyle(SmallFont, HorizDir, 5);
    OutTextXY(4, y, "Příliš žluťoučký kůň úpěl ďábelské ódy"_cp);
    y += 18;
    OutTextXY(4, y, "ŽLUŤOUČKÝ KŮŇ ĚŠČŘŽÝÁÍÉ ÚŮ ĎŤŇ äöüôĺľŕłśźżąęćńőűçßşţăđ"_cp);
    y += 18;
    SetTextStyle(DefaultFont, HorizDir, 1);
    OutTextXY(4, y, "Příliš žluťoučký kůň úpěl ďábelské ódy  ŽLUŤOUČKÝ KŮŇ ĚŠČŘŽÝÁÍÉ ÚŮ ĎŤŇ"_cp);
    ASSERT_LT(y, 470);
    EXPECT_TRUE(test::MatchesReference("gfx/font-sheet"));
}

// The triplex font on a sheet of its own: every code at size 2, samples at size 5.
TEST(FontSheet, TriplexFontAsKept) {
    ResetGraphicsState();
    ClearDevice();
    long y = 2;
    SetTextStyle(TriplexFont, HorizDir, 2);
    SetColor(Yellow);
    for (int r = 0; r < 8; ++r) {
        OutTextXY(4, y, Row(r * 32, 32));
        y += 26;
    }
    SetTextStyle(TriplexFont, HorizDir, 5);
    SetColor(LightGreen);
    for (std::string_view text : {"Zar ABCDEFGHIJKLM"_cp, "abcdefghijklm 0123"_cp, "Příliš žluťoučký"_cp}) {
        OutTextXY(4, y, text);
        y += 44;
    }
    ASSERT_LT(y, 480);
    EXPECT_TRUE(test::MatchesReference("gfx/font-sheet-triplex"));
}

}  // namespace
}  // namespace zar
