/*
 * Draws the help page from constant tables of text lines and icon places, all at absolute screen
 * pixels. The heading is drawn piece by piece, then each column goes through one routine that puts
 * down its text before its icons. Font and colour are state of the graphics layer that lasts from
 * call to call, so each is set before the drawing that relies on it.
 */
#include "render/help_page.h"

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "render/icons.h"

namespace zar {
namespace {

// Every blank counts: the icons are placed over the runs of blanks at fixed pixels
// that fit the small font.
constexpr HelpLine LeftLines[] = {
    {100, "1) Nejprve je nutné zadat rozměry místnosti."_cp},
    {114, "   Rozměry se zadají v okně, které se zobrazí"_cp},
    {128, "   po stisku    . V menu zvolte     Nový."_cp},
    {142, "   Po vyplnění rozměrů bude vytvořena místnost"_cp},
    {156, "   se zadanými rozměry. Její velikost na obra-"_cp},
    {170, "   zovce je přizpůsobena maximálnímu rozlišení."_cp},
    {184, "2) Pokud je již místnost zadána je možné do ní"_cp},
    {198, "   přidávat nábytek."_cp},
    {212, "   Nový kus nábytku se vytvoří takto:"_cp},
    {226, "   po stisku pravého tlačítka myši se otevře"_cp},
    {240, "   kontextové menu a zde se zvolí položka"_cp},
    {254, "        Nový. Po vyplnění rozměrů se nový objekt"_cp},
    {268, "   objeví na ploše včetně svého čísla."_cp},
    {282, "   Kterýkoliv objekt lze přesunovat po ploše je-li"_cp},
    {296, "   na něm stisknuto levé tlačítko myši je tažen"_cp},
    {310, "   tak dlouho dokud není tlačítko povoleno."_cp},
    {324, "   Pokud bude navíc během tažení stisknuto pravé"_cp},
    {338, "   tlačítko myši bude objekt otočen."_cp},
    {352, "   Během tažení se mění barva objektu. Je-li"_cp},
    {366, "   červený znamená to, že jej zde nelze pustit,"_cp},
    {380, "   protože pod ním již některý objekt je anebo "_cp},
    {394, "   leží na stěně pokoje. Pokud je jeho barva "_cp},
    {408, "   zelená je možné jej zde umístit. Pokud by"_cp},
    {422, "   se stalo, že po vytvoření nového objektu byl"_cp},
    {436, "   přílíš velký a nebylo možné jej nikam umístit"_cp},
    {450, "   (je všude červený) stačí stisknout klávesu ESC"_cp},
    {464, "   a potvrdit smazání objektu."_cp},
};
// Nothing links an icon to its line but the coordinates: the menu icon at 85, 128 fills the gap
// after "po stisku" in the line at 128. Rewording the text before a gap, or moving the line, means
// moving the icon here too.
constexpr HelpIconPlace LeftIcons[] = {
    {IconMenu, 85, 128},
    {IconNewRoom, 198, 128},
    {IconNewFurniture, 30, 254},
};
// Lines are 14 apart, from 72 to 436. One more would start at 450, level with the button at
// HelpBackY, so text reaching x 500 would run into it.
constexpr HelpLine RightLines[] = {
    {72, "   Další operace s objekty:"_cp},
    {86, "   Jestliže je na objektu stisknuto pravé tlačítko"_cp},
    {100, "   myši objeví se kontextové menu, kde jsou uvedeny"_cp},
    {114, "   informace o objektu a také zde lze vytvořit"_cp},
    {128, "       Kopii objektu,    Pojmenovat jej,    Zamknout"_cp},
    {142, "   proti posunu,    Zvednout (tedy vypnout kontrolu"_cp},
    {156, "   křížení s jinými objekty) nebo    Smazat."_cp},
    {170, "3) Vytvořenou místnost včetně vybavení je možné"_cp},
    {184, "   uložit na disk."_cp},
    {198, "   Následující volby jsou k dispozici po stisku    ."_cp},
    {212, "   Uložení (poprvé) pod novým jménem se provede"_cp},
    {226, "   volbou     Ulož jako. Po zadání jména souboru"_cp},
    {240, "   se na disku vytvoří soubor s tímto jménem a do"_cp},
    {254, "   něj se zapíší potřebné údaje."_cp},
    {268, "   Pokud již byl návrhu přiřazen název (pomocí"_cp},
    {282, "   volby     Ulož jako) je možné jej ukládat přes"_cp},
    {296, "       Ulož."_cp},
    {310, "   K uloženému souboru je možné se vrátit volbou"_cp},
    {324, "       Otevři."_cp},
    {338, "4) Program rovněž umožňuje měřit vzdálenosti v mí-"_cp},
    {352, "   stnosti. Pokud je třeba přeměřit některou vzdá-"_cp},
    {366, "   lenost stačí stisknout na ikonu měření     a "_cp},
    {380, "   poté na postupně na místo odkud a kam se má měřit."_cp},
    {394, "   V dolní části plochy se průběžně zobrazuje vzdá-"_cp},
    {408, "   lenost v okénku."_cp},
    {422, "5) Program se ukončí volbou     Konec (přístupné "_cp},
    {436, "   po stisku     )."_cp},
};
// Same rule as for the left column; the copy and lock icons sit one pixel above their line at 128,
// the rename icon level with it.
constexpr HelpIconPlace RightIcons[] = {
    {IconCopy, 340, 127},
    {IconRename, 445, 128},
    {IconLock, 560, 127},
    {IconLift, 418, 142},
    {IconDelete, 513, 156},
    {IconMenu, 600, 198},
    {IconSave, 380, 226},
    {IconSave, 375, 282},
    {IconSave, 340, 296},
    {IconOpen, 340, 324},
    {IconMeasure, 565, 366},
    {IconQuit, 485, 422},
    {IconMenu, 400, 436},
};

// A column holds only spans, so the arrays above must live as long as it does; at namespace scope
// they last for the whole run. The right column starts at 320, half of the 640 pixel screen.
constexpr HelpColumn Left{10, LeftLines, LeftIcons};
constexpr HelpColumn Right{320, RightLines, RightIcons};

// Sets the colour but not the font: the text comes out in whatever style was set last, and the
// colour stays set afterwards.
void Text(long x, long y, int colour, std::string_view text) {
    SetColor(colour);
    OutTextXY(x, y, text);
}

// The lines first, then the icons over their gaps; transparent pixels leave the text.
void DrawColumn(const HelpColumn& column) {
    // Set here, so that a column looks the same whatever style and colour the heading left behind.
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(LightGray);
    for (const HelpLine& line : column.lines) OutTextXY(column.x, line.y, line.text);
    // Icons are 16 high but lines only 14 apart, so an icon at 128 reaches row 143, into the line
    // at 142. A separate pass over the finished text keeps later lines from being written across
    // it.
    for (const HelpIconPlace& place : column.icons) DrawIcon(place.x, place.y, place.icon);
}

}  // namespace

// The very columns that DrawHelpPage draws, so a caller reading positions or text from them sees
// what is on the screen.
const HelpColumn& HelpLeftColumn() { return Left; }
const HelpColumn& HelpRightColumn() { return Right; }

void DrawHelpPage() {
    SetTextStyle(SmallFont, HorizDir, 4);
    Text(350, 6, Yellow, "Vytvořil:"_cp);
    Text(350, 20, Yellow, "tým programu ZAR"_cp);
    DrawIcon(10, 10, IconHelp);
    // Size 5 is for the title alone; the next style call goes back to 4 for the rest of the
    // heading.
    SetTextStyle(SmallFont, HorizDir, 5);
    SetColor(White);
    BoldText(30, 10, "Nápověda programu ZAR"_cp);
    SetTextStyle(SmallFont, HorizDir, 4);
    Text(10, 30, White, " Program slouží k návrhu rozmístění nábytku v"_cp);
    Text(10, 44, White, "místnosti. Ovládá se myší a klávesnicí.  "_cp);
    // One line step above the left column, whose first line is at 100.
    Text(10, 86, LightCyan, " Návod na použití:"_cp);
    DrawColumn(Left);
    DrawColumn(Right);
}

}  // namespace zar
