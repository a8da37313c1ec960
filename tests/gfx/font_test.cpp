// The fonts' metrics and the fixed layouts of the program that depend on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "gfx/cp852.h"
#include "gfx/font.h"
#include "gfx/font_glyphs.h"
#include "gfx/graphics.h"

namespace zar {
namespace {

struct Ink {
    long minX = LONG_MAX, maxX = LONG_MIN, minY = LONG_MAX, maxY = LONG_MIN;
    long count = 0;
    bool Empty() const { return count == 0; }
};

Ink InkOf(int font, int size, long x, long y, std::string_view text) {
    Ink ink;
    FontDrawText(font, size, x, y, text, [&](long px, long py) {
        ink.minX = std::min(ink.minX, px);
        ink.maxX = std::max(ink.maxX, px);
        ink.minY = std::min(ink.minY, py);
        ink.maxY = std::max(ink.maxY, py);
        ++ink.count;
    });
    return ink;
}

std::string Code(int c) { return std::string(1, static_cast<char>(c)); }

int Small4(std::string_view text) { return FontTextWidth(SmallFont, 4, text); }

// ---- general metrics -------------------------------------------------------------

TEST(FontMetrics, DrawAdvancesByTextWidthInEveryFontAndSize) {
    const std::string_view text = "Příliš žluťoučký kůň 0123 ~?"_cp;
    for (int font : {DefaultFont, TriplexFont, SmallFont})
        for (int size = 1; size <= 10; ++size) {
            int drawn = FontDrawText(font, size, 0, 0, text, [](long, long) {});
            EXPECT_EQ(drawn, FontTextWidth(font, size, text)) << font << " size " << size;
        }
}

TEST(FontMetrics, WidthIsTheSumOfTheCharacterWidths) {
    const std::string_view text = "Uložit jako ŠÍŘKA 1234"_cp;
    for (int font : {TriplexFont, SmallFont})
        for (int size : {2, 4, 5, 9}) {
            int sum = 0;
            for (char c : text) sum += FontTextWidth(font, size, std::string_view(&c, 1));
            EXPECT_EQ(FontTextWidth(font, size, text), sum);
        }
}

TEST(FontMetrics, BitmapFontIsEightPixelsPerCharacterTimesSize) {
    for (int size = 1; size <= 4; ++size) EXPECT_EQ(FontTextWidth(DefaultFont, size, "abc"), 24 * size);
    // Size n draws every pixel as an n x n square.
    Ink one = InkOf(DefaultFont, 1, 0, 0, "H");
    Ink three = InkOf(DefaultFont, 3, 0, 0, "H");
    EXPECT_EQ(three.count, 9 * one.count);
    EXPECT_EQ(three.maxX + 1, 3 * (one.maxX + 1));
}

TEST(FontMetrics, BitmapGlyphsStayInTheirCell) {
    for (int c = 0; c < 256; ++c) {
        Ink ink = InkOf(DefaultFont, 2, 100, 50, Code(c));
        if (ink.Empty()) continue;
        EXPECT_GE(ink.minX, 100);
        EXPECT_LE(ink.maxX, 115);
        EXPECT_GE(ink.minY, 50);
        EXPECT_LE(ink.maxY, 65);
    }
    EXPECT_TRUE(InkOf(DefaultFont, 1, 0, 0, " ").Empty());
    EXPECT_FALSE(InkOf(DefaultFont, 1, 0, 0, "\xB5").Empty());  // Á
}

TEST(FontMetrics, StrokedFontsDrawEveryCodeButZeroAnd255) {
    for (int font : {TriplexFont, SmallFont}) {
        for (int c = 1; c <= 254; ++c) {
            if (c == ' ') continue;
            EXPECT_FALSE(InkOf(font, 4, 10, 10, Code(c)).Empty()) << "font " << font << " code " << c;
            EXPECT_GT(FontTextWidth(font, 4, Code(c)), 0);
        }
        EXPECT_TRUE(InkOf(font, 4, 10, 10, Code(0)).Empty());
        EXPECT_TRUE(InkOf(font, 4, 10, 10, Code(255)).Empty());
        EXPECT_TRUE(InkOf(font, 4, 10, 10, " ").Empty());
    }
}

using PixelSet = std::set<std::pair<long, long>>;

PixelSet PixelsOf(int size, char c) {
    PixelSet px;
    FontDrawText(SmallFont, size, 0, 0, std::string_view(&c, 1), [&](long x, long y) { px.insert({x, y}); });
    return px;
}

// Accented letters differ from their base letter and from each other, at both sizes.
TEST(FontMetrics, AccentedLettersHaveDistinctGlyphs) {
    const std::string_view letters = "aáäąăâeéěëęiíîoóöôőuúůüűyýcčćçdďđnňńrřŕsšśştťţzžźżlľĺł"
                                     "AÁÄĄĂÂEÉĚËĘIÍÎOÓÖÔŐUÚŮÜŰYÝCČĆÇDĎĐNŇŃRŘŔSŠŚŞTŤŢZŽŹŻLĽĹŁ"_cp;
    for (int size : {4, 5}) {
        std::vector<PixelSet> shapes;
        for (char c : letters) shapes.push_back(PixelsOf(size, c));
        for (std::size_t i = 0; i < shapes.size(); ++i)
            for (std::size_t j = i + 1; j < shapes.size(); ++j)
                EXPECT_NE(shapes[i], shapes[j]) << Cp852ToUtf8(letters.substr(i, 1)) << " and "
                                                << Cp852ToUtf8(letters.substr(j, 1)) << " size " << size;
    }
}

// Every mark over a letter, on capitals and small letters: centred on the letter's ink,
// its own mirror image where its shape is (all but the acutes), and apart from the
// letter by a blank row (the ring sits right on it, yet touches no pixel of it).
TEST(FontMetrics, MarksOverLettersAreCentredAndApart) {
    for (int size : {4, 5})
        for (int i = 0; i < ComposedGlyphCount; ++i) {
            const ComposedGlyph& g = ComposedGlyphs[i];
            const Accent a = g.accent;
            if (g.base == ' ' || !(a == Accent::Acute || a == Accent::Caron || a == Accent::Ring ||
                                   a == Accent::Circumflex || a == Accent::Umlaut || a == Accent::Dot ||
                                   a == Accent::DoubleAcute || a == Accent::Breve))
                continue;
            const std::string name = Cp852ToUtf8(std::string(1, static_cast<char>(g.code))) + " size " + std::to_string(size);
            const PixelSet all = PixelsOf(size, static_cast<char>(g.code)), base = PixelsOf(size, g.base);
            PixelSet letter, mark;
            for (auto p : all) (base.count(p) ? letter : mark).insert(p);
            ASSERT_FALSE(mark.empty()) << name;
            ASSERT_FALSE(letter.empty()) << name;
            auto box = [](const PixelSet& s) {
                long x1 = LONG_MAX, x2 = LONG_MIN, y1 = LONG_MAX, y2 = LONG_MIN;
                for (auto [x, y] : s) {
                    x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
                }
                return std::array<long, 4>{x1, x2, y1, y2};
            };
            auto [lx1, lx2, ly1, ly2] = box(letter);
            auto [mx1, mx2, my1, my2] = box(mark);
            EXPECT_EQ(mx1 + mx2, lx1 + lx2) << name << ": off centre";
            if (a != Accent::Acute && a != Accent::DoubleAcute) {
                for (auto [x, y] : mark) EXPECT_TRUE(mark.count({mx1 + mx2 - x, y})) << name << ": lopsided";
            }
            EXPECT_LT(my2, ly1 - (a == Accent::Ring ? 0 : 1)) << name;
            for (auto [x, y] : mark)
                for (long dy = -1; dy <= 1; ++dy)
                    for (long dx = -1; dx <= 1; ++dx) EXPECT_FALSE(letter.count({x + dx, y + dy})) << name << ": touches";
        }
}

// Ink of a small-font glyph starts at the pen and leaves the advance's last column free,
// so that neighbours never touch (box drawing and blocks join up on purpose), and a
// character at a field's end stays inside its rim.
TEST(FontMetrics, SmallGlyphInkLiesWithinTheAdvance) {
    for (int size : {4, 5}) {
        for (int c = 1; c <= 254; ++c) {
            bool joins = (c >= 0xB0 && c <= 0xDF && c != 0xB5 && c != 0xB6 && c != 0xB7 && c != 0xB8 &&
                          c != 0xBD && c != 0xBE && c != 0xC6 && c != 0xC7 && c != 0xCF && c != 0xD0 &&
                          c != 0xD1 && c != 0xD2 && c != 0xD3 && c != 0xD4 && c != 0xD5 && c != 0xD6 &&
                          c != 0xD7 && c != 0xD8 && c != 0xDD && c != 0xDE);
            Ink ink = InkOf(SmallFont, size, 100, 100, Code(c));
            if (ink.Empty()) continue;
            int advance = FontTextWidth(SmallFont, size, Code(c));
            EXPECT_GE(ink.minX, 100) << "code " << c << " size " << size;
            EXPECT_LE(ink.maxX, 100 + advance - (joins ? 1 : 2)) << "code " << c << " size " << size;
        }
    }
}

// Capitals and digits stand between rows y+5 and y+11 at size 4, between y+7 and y+15
// at size 5; descenders reach one row below the baseline; the marks over capitals
// begin at row y+2 at size 4, where the layouts' boxes for text begin.
TEST(FontMetrics, VerticalPlacementOfTheSmallFont) {
    struct Case {
        int size;
        long capTop, baseline, lowest, markTop;
    };
    for (Case k : {Case{4, 5, 11, 12, 2}, Case{5, 7, 15, 16, 4}}) {
        for (std::string_view s : {"0123456789"_cp, "ABCDEFGHIJKLMNOPRSTUVWXYZ"_cp, "bdhkl"_cp}) {
            Ink ink = InkOf(SmallFont, k.size, 0, 100, s);
            EXPECT_EQ(ink.minY, 100 + k.capTop) << s << " size " << k.size;
            EXPECT_EQ(ink.maxY, 100 + k.baseline) << s << " size " << k.size;
        }
        Ink lower = InkOf(SmallFont, k.size, 0, 100, "acemnorsuvwxz");
        EXPECT_GT(lower.minY, 100 + k.capTop);
        EXPECT_EQ(lower.maxY, 100 + k.baseline);
        Ink desc = InkOf(SmallFont, k.size, 0, 100, "gjpqy,;");
        EXPECT_EQ(desc.maxY, 100 + k.lowest);
        Ink accented = InkOf(SmallFont, k.size, 0, 100, "ŠŽŘČŮÁÉšžřčůáé"_cp);
        EXPECT_EQ(accented.minY, 100 + k.markTop);
    }
}

// Every glyph inks only rows y+2 to y+12 at size 4 (the open dialog's bar under a file
// name, the plan's piece number above a name) and y+2 to y+16 at size 5 (the text
// field's face, title bars, buttons).
TEST(FontMetrics, EverySmallGlyphStaysInTheRowsGivenToText) {
    struct Case {
        int size;
        long top, bottom;
    };
    for (Case k : {Case{4, 2, 12}, Case{5, 2, 16}})
        for (int c = 1; c <= 254; ++c) {
            Ink ink = InkOf(SmallFont, k.size, 0, 100, Code(c));
            if (ink.Empty()) continue;
            EXPECT_GE(ink.minY, 100 + k.top) << "code " << c << " size " << k.size;
            EXPECT_LE(ink.maxY, 100 + k.bottom) << "code " << c << " size " << k.size;
        }
}

// The fields' layout gives a character 8 pixels at size 5; wider glyphs are condensed.
TEST(FontMetrics, NoSmallGlyphAdvancesMoreThanEightPixelsAtSizeFive) {
    for (int c = 1; c <= 254; ++c) EXPECT_LE(FontTextWidth(SmallFont, 5, Code(c)), 8) << "code " << c;
    EXPECT_EQ(FontTextWidth(SmallFont, 5, "W"), 8);
    EXPECT_EQ(FontTextWidth(SmallFont, 4, "W"), 9);
}

// About 6 pixels a character at size 4 and 8 at size 5, the widths the layouts assume.
TEST(FontMetrics, AverageWidthsAtSizesFourAndFive) {
    EXPECT_EQ(FontTextWidth(SmallFont, 4, "0"), 5);
    EXPECT_EQ(FontTextWidth(SmallFont, 5, "0"), 7);
    for (std::string_view text : {"Opravdu smazat tento objekt ?"_cp, "Zadejte nové jméno objektu:"_cp,
                                  "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp}) {
        double n = static_cast<double>(text.size());
        EXPECT_NEAR(FontTextWidth(SmallFont, 4, text) / n, 6.0, 0.6) << Cp852ToUtf8(text);
        EXPECT_NEAR(FontTextWidth(SmallFont, 5, text) / n, 8.0, 0.6) << Cp852ToUtf8(text);
    }
}

// The about box: the title "Zar" at size 5 from y0 + 5 stays above the build mark at
// y0 + 66, and the credit line's initials, large at size 2 and drawn from y0 + 87, stand
// on the same baseline as the rest of their words drawn small from y0 + 94.
TEST(FontMetrics, TriplexTitleAndInitialsFitTheAboutBox) {
    Ink title = InkOf(TriplexFont, 5, 0, 5, "Zar");
    EXPECT_GE(title.maxY - title.minY + 1, 28);
    EXPECT_LT(title.maxY, 66);
    EXPECT_GE(title.minX, 0);
    EXPECT_LT(title.maxX, 290 - 105 - 10);
    for (std::string_view word : {"Vytvořil"_cp, "Tým"_cp, "Zar"_cp}) {
        Ink initial = InkOf(TriplexFont, 2, 0, 87, word.substr(0, 1));
        Ink rest = InkOf(SmallFont, 4, 0, 94, "tvoil");
        EXPECT_GE(initial.maxY - initial.minY + 1, 12) << word;
        EXPECT_GE(initial.minY, 82) << word;
        EXPECT_NEAR(initial.maxY, rest.maxY, 1) << word;
    }
}

// ---- layouts of the program --------------------------------------------------------

// The dimension labels of the room sit on black patches in the wall band: "0" at L-7 on
// L-9..L-1; the width label of n digits from L+W-8n-3 on L+W-8n-5 .. L+W+8; the length
// label of m digits from L-8 on L-9 .. L+8m+5. A one-digit label (a room under 10 cm)
// runs up to 3 pixels past its patch: the wide blank that the help page needs leaves no
// room for it.
TEST(FontLayout, RoomLabelsFitTheirPatches) {
    const long L = 96, T = 59, W = 446, H = 361;
    Ink zero = InkOf(SmallFont, 4, L - 7, T - 12, "0");
    EXPECT_GE(zero.minX, L - 9);
    EXPECT_LE(zero.maxX, L - 1);
    EXPECT_GE(zero.minY, T - 9);
    EXPECT_LE(zero.maxY, T - 1);
    for (std::string digits : {"7", "99", "500", "1234"}) {
        long n = static_cast<long>(digits.size());
        long slack = n == 1 ? 3 : 0;
        std::string label = digits + " cm";
        Ink width = InkOf(SmallFont, 4, L + W - 8 * n - 3, T - 12, label);
        EXPECT_GE(width.minX, L + W - 8 * n - 5) << label;
        EXPECT_LE(width.maxX, L + W - 8 * n - 5 + 8 * n + 14 - 1 + slack) << label;
        EXPECT_GE(width.minY, T - 9);
        EXPECT_LE(width.maxY, T - 1);
        Ink length = InkOf(SmallFont, 4, L - 8, T + H - 2, label);
        EXPECT_LE(length.maxX, L - 9 + 8 * n + 14 + slack) << label;
        EXPECT_GE(length.minY, T + H + 1);
        EXPECT_LE(length.maxY, T + H + 9);
    }
}

TEST(FontLayout, MenuLabelsFitTheirItems) {
    struct Case {
        std::string_view label;
        int itemWidth;
    };
    const Case cases[] = {
        {"Nové dveře"_cp, 100}, {"Nové okno"_cp, 100}, {"Nic"_cp, 100},        {"Nový objekt"_cp, 100},
        {"Kopírovat"_cp, 100},  {"Pojmenovat"_cp, 100}, {"Zvednout"_cp, 100},  {"Položit"_cp, 100},
        {"Smazat"_cp, 100},     {"Zamknout"_cp, 100},   {"Odemknout"_cp, 100}, {"Nový"_cp, 100},
        {"Otevřít"_cp, 100},    {"Uložit"_cp, 100},     {"Uložit jako"_cp, 100}, {"Tisknout"_cp, 100},
        {"Konec"_cp, 100},      {"Otevři doleva"_cp, 120}, {"Otevři doprava"_cp, 120},
        {"Otevřít nahoru"_cp, 120}, {"Otevřít dolů"_cp, 120}, {"Zavřít"_cp, 120},
    };
    const long x = 200;
    for (const Case& c : cases) {
        Ink ink = InkOf(SmallFont, 4, x + 35, 100, c.label);
        EXPECT_LE(ink.maxX, x + 5 + c.itemWidth - 2) << Cp852ToUtf8(c.label);
        EXPECT_LE(x + 35 + Small4(c.label) - 1, x + 5 + c.itemWidth - 2) << Cp852ToUtf8(c.label);
    }
}

// The main menu underlines its shortcut letters at fixed places.
TEST(FontLayout, MainMenuUnderlinesMatchTheLetters) {
    const long x = 489;
    struct Case {
        std::string_view label;
        std::size_t letter;
        long from, to;  // underline, relative to x
    };
    const Case cases[] = {
        {"Nový"_cp, 0, 34, 40},     {"Otevřít"_cp, 0, 34, 40},   {"Uložit"_cp, 0, 34, 40},
        {"Uložit jako"_cp, 7, 73, 78}, {"Tisknout"_cp, 0, 35, 40}, {"Konec"_cp, 0, 34, 40},
    };
    for (const Case& c : cases) {
        Ink letter = InkOf(SmallFont, 4, x + 35 + Small4(c.label.substr(0, c.letter)), 100, c.label.substr(c.letter, 1));
        // The letter's ink lies over the line and covers most of it.
        EXPECT_GE(letter.minX, x + c.from) << Cp852ToUtf8(c.label);
        EXPECT_LE(letter.maxX, x + c.to) << Cp852ToUtf8(c.label);
        EXPECT_GE(letter.maxX - letter.minX + 1, (c.to - c.from + 1) - 3) << Cp852ToUtf8(c.label);
    }
    EXPECT_NEAR(Small4("Uložit "_cp), 38, 1);
}

// Boxes are 7 pixels per character of text + 20 wide with the text at x+16, or 8 per
// title character + 20 when the title is longer; the title at size 5 is centred with an
// unsigned offset, so it must be narrower than the bar.
TEST(FontLayout, MessageBoxTextsFitTheirBoxes) {
    struct Case {
        std::string_view title, text;
        int minWidth;
    };
    const Case cases[] = {
        {"Potvrzení"_cp, "Opravdu smazat tento objekt ?"_cp, 170},
        {"Potvrzení"_cp, "Vytvořit novou místnost ?"_cp, 170},
        {"Potvrzení"_cp, "Otevřít uloženou místnost ?"_cp, 170},
        {"Potvzení"_cp, "Opravdu chcete skončit ?"_cp, 170},
        {"Potvrzení"_cp, "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp, 170},
        {"Chyba"_cp, "Rozměry místnosti musí být větší než 0."_cp, 120},
        {"Chyba"_cp, "Příliš velký poměr rozměrů místnosti."_cp, 120},
        {"Chyba"_cp, "Nový nábytek je větší než místnost."_cp, 120},
        {"Chyba"_cp, "Minimální velikost je 9999 cm."_cp, 120},
        {"Chyba"_cp, "Není zadána žádná místnost."_cp, 120},
        {"Chyba"_cp, "Soubor nelze uložit."_cp, 120},
        {"Chyba"_cp, "Nelze číst ze vstupního souboru !"_cp, 120},
        {"Chyba"_cp, "Chybná verze souboru !"_cp, 120},
        {"Chyba"_cp, "Na disku není uložen žádný soubor s návrhem."_cp, 120},
        {"Informace"_cp, "Návrh byl uložen jako WWWWWWWW.PCX"_cp, 120},
        {"Informace"_cp, "Návrh byl uložen jako A.PCX"_cp, 120},
    };
    for (const Case& c : cases) {
        int w = c.title.size() > c.text.size() ? 8 * static_cast<int>(c.title.size()) + 20
                                               : 7 * static_cast<int>(c.text.size()) + 20;
        w = std::max(w, c.minWidth);
        EXPECT_LE(16 + Small4(c.text), w - 2) << Cp852ToUtf8(c.text);
        EXPECT_LT(FontTextWidth(SmallFont, 5, c.title), w - 4 - 2) << Cp852ToUtf8(c.title);
    }
}

TEST(FontLayout, SizeDialogLabelsFit) {
    EXPECT_LE(15 + Small4("Zadejte skutečnou velikost:"_cp), 200 - 2);
    for (std::string_view label : {"šířka:"_cp, "délka:"_cp, "vzdálenost:"_cp}) {
        Ink ink = InkOf(SmallFont, 4, 25, 0, label);
        EXPECT_LT(ink.maxX, 90) << Cp852ToUtf8(label);
    }
}

// Icons, 16 pixels wide, are set into runs of blanks of the help page's lines; each
// must lie within its run of at least four blanks.
TEST(FontLayout, HelpIconsFallIntoTheirGaps) {
    struct Case {
        long x, y;
        std::string_view text;
        std::vector<long> icons;
    };
    const Case cases[] = {
        {10, 128, "   po stisku    . V menu zvolte     Nový."_cp, {85, 198}},
        {10, 254, "        Nový. Po vyplnění rozměrů se nový objekt"_cp, {30}},
        {320, 128, "       Kopii objektu,    Pojmenovat jej,    Zamknout"_cp, {340, 445, 560}},
        {320, 142, "   proti posunu,    Zvednout (tedy vypnout kontrolu"_cp, {418}},
        {320, 156, "   křížení s jinými objekty) nebo    Smazat."_cp, {513}},
        {320, 198, "   Následující volby jsou k dispozici po stisku    ."_cp, {600}},
        {320, 226, "   volbou     Ulož jako. Po zadání jména souboru"_cp, {380}},
        {320, 282, "   volby     Ulož jako) je možné jej ukládat přes"_cp, {375}},
        {320, 296, "       Ulož."_cp, {340}},
        {320, 324, "       Otevři."_cp, {340}},
        {320, 366, "   lenost stačí stisknout na ikonu měření     a "_cp, {565}},
        {320, 422, "5) Program se ukončí volbou     Konec (přístupné "_cp, {485}},
        {320, 436, "   po stisku     )."_cp, {400}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<long, long>> runs;  // pixel spans [start, end)
        for (std::size_t i = 0; i < c.text.size();) {
            if (c.text[i] != ' ') { ++i; continue; }
            std::size_t j = i;
            while (j < c.text.size() && c.text[j] == ' ') ++j;
            if (j - i >= 4) runs.emplace_back(c.x + Small4(c.text.substr(0, i)), c.x + Small4(c.text.substr(0, j)));
            i = j;
        }
        ASSERT_EQ(runs.size(), c.icons.size()) << c.y;
        for (std::size_t k = 0; k < runs.size(); ++k) {
            EXPECT_LE(runs[k].first, c.icons[k]) << "line " << c.x << "," << c.y << " icon " << k;
            EXPECT_GE(runs[k].second, c.icons[k] + 16) << "line " << c.x << "," << c.y << " icon " << k;
        }
    }
}

// The two columns of the help page do not run into each other.
TEST(FontLayout, HelpLeftColumnEndsBeforeTheRightOne) {
    const std::string_view longest[] = {
        " Program slouží k návrhu rozmístění nábytku v"_cp,
        "   Kterýkoliv objekt lze přesunovat po ploše je-li"_cp,
        "   (je všude červený) stačí stisknout klávesu ESC"_cp,
        "   přílíš velký a nebylo možné jej nikam umístit"_cp,
        "   zovce je přizpůsobena maximálnímu rozlišení."_cp,
    };
    for (std::string_view line : longest) EXPECT_LT(10 + Small4(line), 320) << Cp852ToUtf8(line);
}

}  // namespace
}  // namespace zar
