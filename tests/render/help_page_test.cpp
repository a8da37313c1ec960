// The help page as drawn: texts and icons in their places and colours, every icon in
// the blank run of its line, every line within its column.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "gfx/cp852.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "render/fixtures.h"
#include "render/help_page.h"
#include "render/icons.h"
#include "script/headless_session.h"
#include "support/pixels.h"

namespace zar {
namespace {

using namespace test;

struct IconCase {
    int icon;
    long x, y;
};

// Every icon of the page, where it belongs.
constexpr IconCase PageIcons[] = {
    {IconHelp, 10, 10},     {IconMenu, 85, 128},    {IconNewRoom, 198, 128}, {IconNewFurniture, 30, 254},
    {IconCopy, 340, 127},   {IconRename, 445, 128}, {IconLock, 560, 127},    {IconLift, 418, 142},
    {IconDelete, 513, 156}, {IconMenu, 600, 198},   {IconSave, 380, 226},    {IconSave, 375, 282},
    {IconSave, 340, 296},   {IconOpen, 340, 324},   {IconMeasure, 565, 366}, {IconQuit, 485, 422},
    {IconMenu, 400, 436},
};

void DrawPage() {
    FreshScreen();
    DrawHelpPage();
}

TEST(HelpPage, EveryIconSitsAtItsPlaceOverTheText) {
    HeadlessSession session;
    DrawPage();
    for (const IconCase& c : PageIcons) EXPECT_TRUE(ShowsIcon(Screen(), c.x, c.y, c.icon)) << IconName(c.icon) << " " << c.x;
}

// The icon's 16 columns lie within the pixels that its line's run of blanks spans.
TEST(HelpPage, EveryIconFallsIntoTheBlankRunOfItsLine) {
    HeadlessSession session;
    SetTextStyle(SmallFont, HorizDir, 4);
    int checked = 0;
    for (const HelpColumn* column : {&HelpLeftColumn(), &HelpRightColumn()}) {
        for (const HelpIconPlace& place : column->icons) {
            SCOPED_TRACE(std::string(IconName(place.icon)) + " at " + std::to_string(place.x));
            const HelpLine* line = nullptr;
            for (const HelpLine& l : column->lines)
                if (l.y + 1 >= place.y && l.y <= place.y + 1) line = &l;
            ASSERT_NE(line, nullptr);
            std::string_view text = line->text;
            bool inside = false;
            for (std::size_t start = 0; start < text.size(); ++start) {
                if (text[start] != ' ' || (start > 0 && text[start - 1] == ' ')) continue;
                std::size_t end = start;
                while (end < text.size() && text[end] == ' ') ++end;
                long from = column->x + TextWidth(text.substr(0, start));
                long to = column->x + TextWidth(text.substr(0, end));
                if (end - start >= 2 && place.x >= from && place.x + 15 < to) inside = true;
            }
            EXPECT_TRUE(inside) << Cp852ToUtf8(text);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 16);
}

struct TextCase {
    long x, y;
    int size;
    bool bold;
    int colour;
    std::string_view text;
};

// Lines without icons: within the band of each, the page has exactly the text's own ink
// in its colour and Black elsewhere.
TEST(HelpPage, TextsInTheirPlacesAndColours) {
    const TextCase cases[] = {
        {350, 6, 4, false, Yellow, "Vytvořil:"_cp},
        {30, 10, 5, true, White, "Nápověda programu ZAR"_cp},
        {10, 30, 4, false, White, " Program slouží k návrhu rozmístění nábytku v"_cp},
        {10, 44, 4, false, White, "místnosti. Ovládá se myší a klávesnicí.  "_cp},
        {10, 86, 4, false, LightCyan, " Návod na použití:"_cp},
        {10, 100, 4, false, LightGray, "1) Nejprve je nutné zadat rozměry místnosti."_cp},
        {10, 380, 4, false, LightGray, "   protože pod ním již některý objekt je anebo "_cp},
        {10, 464, 4, false, LightGray, "   a potvrdit smazání objektu."_cp},
        {320, 72, 4, false, LightGray, "   Další operace s objekty:"_cp},
        {10, 184, 4, false, LightGray, "2) Pokud je již místnost zadána je možné do ní"_cp},
        {320, 184, 4, false, LightGray, "   uložit na disk."_cp},
        {320, 408, 4, false, LightGray, "   lenost v okénku."_cp},
    };
    HeadlessSession session;
    DrawPage();
    for (const TextCase& c : cases) {
        SCOPED_TRACE(Cp852ToUtf8(c.text));
        SetTextStyle(SmallFont, HorizDir, c.size);
        auto ink = Ink([&] {
            if (c.bold) BoldText(static_cast<uint16_t>(c.x), static_cast<uint16_t>(c.y), c.text);
            else OutTextXY(c.x, c.y, c.text);
        });
        ASSERT_FALSE(ink.empty());
        long right = c.x;
        for (Point p : ink) right = std::max(right, p.x);
        int wrong = 0;
        for (long y = c.y; y < c.y + 14; ++y)
            for (long x = c.x; x <= right; ++x) wrong += GetPixel(x, y) != (ink.count({x, y}) ? c.colour : Black);
        EXPECT_EQ(wrong, 0);
    }
    // The credit line under the header, in Yellow.
    EXPECT_GT(Count(350, 20, 639, 33, Yellow), 30);
    EXPECT_EQ(Count(350, 20, 639, 33, Yellow) + Count(350, 20, 639, 33, Black), 290 * 14);
}

// Every line of the right column ends on the screen, its last pixel and its advance
// by x = 639; every line of the left column ends before the right column starts.
TEST(HelpPage, EveryLineEndsWithinItsColumn) {
    HeadlessSession session;
    SetTextStyle(SmallFont, HorizDir, 4);
    struct Case {
        const HelpColumn& column;
        long lastX;
    };
    for (const Case& c : {Case{HelpLeftColumn(), 319}, Case{HelpRightColumn(), 639}})
        for (const HelpLine& line : c.column.lines) {
            long inkRight = LONG_MIN;
            FontDrawText(SmallFont, 4, c.column.x, line.y, line.text, [&](long x, long) { inkRight = std::max(inkRight, x); });
            EXPECT_LE(inkRight, c.lastX) << Cp852ToUtf8(line.text);
            EXPECT_LE(c.column.x + TextWidth(line.text) - 1, c.lastX) << Cp852ToUtf8(line.text);
        }
    // The line that once lost its final period: the period is on the screen.
    DrawPage();
    SetTextStyle(SmallFont, HorizDir, 4);
    const HelpLine& measure = HelpRightColumn().lines[22];
    ASSERT_EQ(measure.y, 380);
    const long period = 320 + TextWidth(measure.text.substr(0, measure.text.size() - 1));
    EXPECT_LE(period, 639);
    EXPECT_EQ(GetPixel(period, 380 + 11), LightGray);
}

TEST(HelpPage, TheColumnsHoldTheirLinesFourteenPixelsApart) {
    const HelpColumn& left = HelpLeftColumn();
    const HelpColumn& right = HelpRightColumn();
    EXPECT_EQ(left.x, 10);
    EXPECT_EQ(right.x, 320);
    ASSERT_EQ(left.lines.size(), 27u);
    ASSERT_EQ(right.lines.size(), 27u);
    for (std::size_t i = 0; i < 27; ++i) {
        EXPECT_EQ(left.lines[i].y, 100 + 14 * i);
        EXPECT_EQ(right.lines[i].y, 72 + 14 * i);
    }
    EXPECT_EQ(left.lines[2].text, "   po stisku    . V menu zvolte     Nový."_cp);
    EXPECT_EQ(right.lines[4].text, "       Kopii objektu,    Pojmenovat jej,    Zamknout"_cp);
    EXPECT_EQ(right.lines[21].text, "   lenost stačí stisknout na ikonu měření     a "_cp);
    EXPECT_EQ(right.lines[25].text, "5) Program se ukončí volbou     Konec (přístupné "_cp);
}

}  // namespace
}  // namespace zar
