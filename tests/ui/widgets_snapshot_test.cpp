// A sheet of every widget, as kept.
#include <gtest/gtest.h>

#include <string>

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "support/reference_image.h"
#include "ui/text_field.h"
#include "ui/widgets.h"

namespace zar {
namespace {

void Type(TextField& f, std::string_view text) {
    for (char ch : text) TypeIntoField(f, static_cast<uint8_t>(ch));
}

TEST(WidgetsSheet, EveryWidgetAsKept) {
    ResetGraphicsState();
    ClearDevice();

    // A dialog-like box with buttons in their three looks.
    FilledBox(20, 20, 280, 130, LightGray);
    RaisedBevel(20, 20, 280, 130);
    TitleBar(22, 22, 276, Blue, White, "Potvrzení"_cp);
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(Black);
    OutTextXY(35, 50, "Opravdu smazat tento objekt ?");
    DefaultButton(40, 100, 70, "~Ano");
    PushButton(125, 100, 70, "~Ne");
    PushButton(210, 100, 70, "Nic");
    PressedLook(210, 100, 70);

    // Message box title in other colours.
    FilledBox(320, 20, 300, 60, LightGray);
    RaisedBevel(320, 20, 300, 60);
    TitleBar(322, 22, 296, Red, Yellow, "Chyba");
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(Black);
    OutTextXY(335, 50, "Nový nábytek je větší než místnost."_cp);

    // The about panel with groove, and a smaller one with a close box.
    Panel(20, 170, 290, 160, true, false);
    SetTextStyle(TriplexFont, HorizDir, 4);
    SetColor(Blue);
    OutTextXY(60, 200, "ZAR");
    Panel(330, 100, 290, 100, true, true);
    Panel(330, 220, 150, 60, false, true);

    // Menu items, the second one hatched as unavailable.
    FilledBox(500, 220, 120, 60, LightGray);
    SetTextStyle(SmallFont, HorizDir, 5);
    SetColor(Black);
    OutTextXY(510, 222, "Kopírovat"_cp);
    OutTextXY(510, 242, "Pojmenovat");
    Hatch(500, 240, 120, 20, 3, LightGray);
    OutlineBox(500, 220, 120, 60, Black);

    // Text fields: number, file name, item name with the caret shown.
    FilledBox(20, 350, 600, 110, LightGray);
    RaisedBevel(20, 350, 600, 110);
    TextField number = MakeTextField(FieldKind::Number, 40, 370);
    DrawTextField(number);
    SetTextStyle(SmallFont, HorizDir, 5);
    Type(number, "450");
    BlinkCaret(number);
    TextField file = MakeTextField(FieldKind::FileName, 140, 370);
    DrawTextField(file);
    SetTextStyle(SmallFont, HorizDir, 5);
    Type(file, "navrh_1");
    TextField name = MakeTextField(FieldKind::ItemName, 330, 370);
    DrawTextField(name);
    SetTextStyle(SmallFont, HorizDir, 5);
    Type(name, "Skříň v kuchyni"_cp);
    BlinkCaret(name);
    TextField full = MakeTextField(FieldKind::ItemName, 330, 410);
    DrawTextField(full);
    SetTextStyle(SmallFont, HorizDir, 5);
    Type(full, "ŽŠČŘĎŤŇÁÉÍÚÝĚžščřďť"_cp);
    TextField empty = MakeTextField(FieldKind::Number, 40, 410);
    DrawTextField(empty);
    BlinkCaret(empty);

    EXPECT_TRUE(test::MatchesReference("ui/widgets"));
}

}  // namespace
}  // namespace zar
