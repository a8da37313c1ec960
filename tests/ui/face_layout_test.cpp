// The open faces of the boxes and dialogs, pixel for pixel, against the same parts drawn
// one by one at their places: texts, title bars, fields and buttons.
#include <gtest/gtest.h>

#include <string>

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "modal_fixture.h"
#include "script/headless_session.h"
#include "ui/boxes.h"
#include "ui/dialogs.h"
#include "ui/widgets.h"

namespace zar {
namespace {

using namespace test;

// Opens the real element and leaves it open, then draws the expected parts by hand over the same
// pattern, and compares the whole screen. So a stray pixel outside the face fails as well. A
// negative caretX means there is no caret to forgive.
template <class Open, class Draw>
void ExpectSameFace(Open open, Draw draw, long caretX, long caretY, const std::string& what) {
    Pixels shown, drawn;
    {
        // Parks the pointer in the corner, away from the face.
        HeadlessSession session("move 5 5");
        PaintPattern();
        EXPECT_TRUE(StillOpen(open)) << what;
        shown = CopyScreen();
    }
    // The first session has ended with its block; only the copied pixels outlive it.
    HeadlessSession session;
    PaintPattern();
    draw();
    drawn = CopyScreen();
    // The run may stop with the caret in either half of its blink.
    int caret = caretX < 0 ? 0 : Differences(shown, drawn, caretX, caretY + 2, caretX + 1, caretY + 16);
    // Differences inside the caret's cell of 2 x 15 pixels are taken off again, so up to 30 pixels
    // there may differ and none elsewhere.
    EXPECT_EQ(Differences(shown, drawn, 0, 0, 639, 479) - caret, 0) << what;
}

// The white box one pixel inside the black one leaves a rim one pixel wide: for width 70, white
// covers columns 1 to 69 and black shows at 0 and 70.
void Field(long left, long top, long width) {
    FilledBox(left, top, width, 20, Black);
    FilledBox(left + 1, top + 1, width - 2, 18, White);
}

TEST(FaceLayout, BoxesDrawTheirPartsWhereTheyBelong) {
    struct Case {
        bool question;
        std::string_view title, text;
    } cases[] = {
        {false, "Chyba"_cp, "Soubor nelze uložit."_cp},
        {false, "Informace"_cp, "x"},
        {true, "Potvzení"_cp, "Opravdu chcete skončit ?"_cp},
        {true, "Potvrzení"_cp, "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp},
        {true, "Dlouhý titulek otázky"_cp, "Krátký text"_cp},
    };
    for (const Case& c : cases) {
        auto open = [&] {
            if (c.question) YesNoBox(c.title, c.text);
            else MessageBox(c.title, c.text);
        };
        // The drawing every test of a command compares its boxes with.
        auto draw = [&] { DrawBox(c.title, c.text, c.question); };
        // Boxes have no field to type in, hence no caret.
        ExpectSameFace(open, draw, -1, 0, Cp852ToUtf8(c.text));
    }
}

TEST(FaceLayout, DialogsDrawTheirPartsWhereTheyBelong) {
    for (uint8_t mode : {1, 2}) {
        auto open = [&] {
            uint16_t a = 0, b = 0;
            SizeDialog(mode, "Nové okno"_cp, a, b);
        };
        // Later parts paint over earlier ones, so the panel has to come first.
        auto draw = [&] {
            const long x = 219, y = 154;
            FilledBox(x, y, 200, 170, LightGray);
            RaisedBevel(x, y, 200, 170);
            TitleBar(x + 2, y + 2, 196, Blue, White, "Nové okno"_cp);
            SetTextStyle(SmallFont, HorizDir, 4);
            SetColor(Black);
            OutTextXY(x + 15, y + 30, "Zadejte skutečnou velikost:"_cp);
            OutTextXY(x + 25, y + 62, "šířka:"_cp);
            Field(x + 90, y + 60, 70);
            OutTextXY(x + 170, y + 62, "cm");
            OutTextXY(x + 25, y + 92, mode == 1 ? "délka:"_cp : "vzdálenost:"_cp);
            Field(x + 90, y + 90, 70);
            OutTextXY(x + 170, y + 92, "cm");
            PushButton(x + 20, y + 135, 70, "Ok");
            PushButton(x + 110, y + 135, 70, "Nic");
        };
        // The caret stands two pixels right of the first field's left edge at 90, hence 92.
        ExpectSameFace(open, draw, 219 + 92, 154 + 60, "size dialog, mode " + std::to_string(mode));
    }
    // Both name dialogs share one geometry; title, prompt and the accept button's caption differ.
    for (bool naming : {false, true}) {
        auto open = [&] {
            std::string name;
            if (naming) NamingDialog(name);
            else SaveNameDialog(name);
        };
        auto draw = [&] {
            const long x = 219, y = 174;
            FilledBox(x, y, 200, 130, LightGray);
            RaisedBevel(x, y, 200, 130);
            TitleBar(x + 2, y + 2, 196, Blue, White, naming ? "Pojmenování objektu"_cp : "Uložení návrhu"_cp);
            SetTextStyle(SmallFont, HorizDir, 4);
            SetColor(Black);
            OutTextXY(x + 15, y + 30, naming ? "Zadejte nové jméno objektu:"_cp : "Zadejte jméno souboru:"_cp);
            Field(x + 20, y + 55, 160);
            DefaultButton(x + 20, y + 95, 70, naming ? "Ok"_cp : "Ulož"_cp);
            PushButton(x + 110, y + 95, 70, "Nic");
        };
        // The field starts at offset 20, so its caret stands at 22.
        ExpectSameFace(open, draw, 219 + 22, 174 + 55, naming ? "naming dialog" : "save-name dialog");
    }
}

}  // namespace
}  // namespace zar
