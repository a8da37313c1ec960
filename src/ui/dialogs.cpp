#include "ui/dialogs.h"

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "model/scaling.h"
#include "platform/keyboard.h"
#include "platform/text_entry.h"
#include "ui/backgrounds.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace zar {
namespace {

constexpr uint16_t DialogWidth = 200;
constexpr uint16_t ButtonWidth = 70;

struct DialogFrame {
    uint16_t x = 0, y = 0;
};

uint16_t At(uint16_t base, int offset) { return static_cast<uint16_t>(base + offset); }

// Centred, saved, and drawn as a grey face with the blue title bar.
DialogFrame OpenDialog(uint16_t h, std::string_view title) {
    DialogFrame d;
    d.x = static_cast<uint16_t>(static_cast<uint16_t>(Layout.MaxX - DialogWidth) / 2);
    d.y = static_cast<uint16_t>(static_cast<uint16_t>(Layout.MaxY - h) / 2);
    GetImage(d.x, d.y, long{d.x} + DialogWidth, long{d.y} + h, DialogBackground);
    FilledBox(d.x, d.y, DialogWidth, h, LightGray);
    RaisedBevel(d.x, d.y, DialogWidth, h);
    TitleBar(At(d.x, 2), At(d.y, 2), DialogWidth - 4, Blue, White, title);
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(Black);
    return d;
}

// The button at (bx, by) is shown pressed for a moment, then the screen comes back.
void CloseDialog(const DialogFrame& d, uint16_t bx, uint16_t by) {
    ShowMouse(false);
    PressedLook(bx, by, ButtonWidth);
    Delay(100);
    PutImage(d.x, d.y, DialogBackground, CopyPut);
}

bool Clicked(uint16_t x, uint16_t y, uint16_t w) { return LastPressIn(x, y, w, 20, LeftButton); }

enum class Outcome { Open, Accepted, Cancelled };

// The two name dialogs differ only in their texts and their field.
bool NameDialog(std::string_view title, std::string_view prompt, std::string_view acceptCaption, FieldKind kind,
                std::string& name) {
    while (KeyPressed()) ReadKey();
    DialogFrame d = OpenDialog(130, title);
    OutTextXY(long{d.x} + 15, long{d.y} + 30, prompt);
    TextField field = MakeTextField(kind, At(d.x, 20), At(d.y, 55));
    DrawTextField(field);
    uint16_t okX = At(d.x, 20), nicX = At(d.x, 110), by = At(d.y, 95);
    DefaultButton(okX, by, ButtonWidth, acceptCaption);
    PushButton(nicX, by, ButtonWidth, "Nic"_cp);
    BeginTextField(field);
    ShowMouse(true);

    SetTextEntry(kind == FieldKind::Number ? TextEntry::Digits : TextEntry::Letters);
    Outcome outcome = Outcome::Open;
    while (outcome == Outcome::Open) {
        // Keys wait while the caret is shown, so nothing is drawn under it.
        if (KeyPressed() && !field.caretVisible) {
            uint8_t code = ReadKey();
            TypeIntoField(field, code);
            if (code == KeyBackspace) BackspaceField(field);
            else if (code == KeyEnter) outcome = Outcome::Accepted;
            else if (code == KeyEsc) outcome = Outcome::Cancelled;
        }
        if (outcome != Outcome::Open) break;
        BlinkCaret(field);
        Delay(100);
        if (PressCount(LeftButton) > 0) {
            if (Clicked(okX, by, ButtonWidth)) outcome = Outcome::Accepted;
            else if (Clicked(nicX, by, ButtonWidth)) outcome = Outcome::Cancelled;
        }
    }
    SetTextEntry(TextEntry::None);
    bool accepted = outcome == Outcome::Accepted;
    if (accepted) {
        CloseDialog(d, okX, by);
        name = FieldText(field);
    } else {
        CloseDialog(d, nicX, by);
    }
    return accepted;
}

}  // namespace

// Keys typed before the dialog opened are not discarded: they are its first input.
bool SizeDialog(uint8_t mode, std::string_view title, uint16_t& first, uint16_t& second) {
    DialogFrame d = OpenDialog(170, title);
    OutTextXY(long{d.x} + 15, long{d.y} + 30, "Zadejte skutečnou velikost:"_cp);
    OutTextXY(long{d.x} + 25, long{d.y} + 62, "šířka:"_cp);
    TextField fields[2] = {MakeTextField(FieldKind::Number, At(d.x, 90), At(d.y, 60)),
                           MakeTextField(FieldKind::Number, At(d.x, 90), At(d.y, 90))};
    DrawTextField(fields[0]);
    OutTextXY(long{d.x} + 170, long{d.y} + 62, "cm"_cp);
    OutTextXY(long{d.x} + 25, long{d.y} + 92, mode == 1 ? "délka:"_cp : "vzdálenost:"_cp);
    DrawTextField(fields[1]);
    OutTextXY(long{d.x} + 170, long{d.y} + 92, "cm"_cp);
    uint16_t okX = At(d.x, 20), nicX = At(d.x, 110), by = At(d.y, 135);
    PushButton(okX, by, ButtonWidth, "Ok"_cp);
    PushButton(nicX, by, ButtonWidth, "Nic"_cp);
    BeginTextField(fields[0]);
    BeginTextField(fields[1]);
    int current = 0;
    ShowMouse(true);

    // Switching hides the caret of the field left, so the per-field flags act as the
    // one shared flag of the dialog.
    auto switchTo = [&](int next) {
        HideCaret(fields[current]);
        current = next;
    };

    SetTextEntry(TextEntry::Digits);
    Outcome outcome = Outcome::Open;
    while (outcome == Outcome::Open) {
        TextField& field = fields[current];
        int code = -1;
        if (KeyPressed() && !field.caretVisible) code = ReadKey();
        if (code >= '0' && code <= '9') {
            TypeIntoField(field, static_cast<uint8_t>(code));
        } else if (code == KeyBackspace) {
            BackspaceField(field);
        } else if (code == KeyTab) {
            switchTo(1 - current);
        } else if (code == KeyEnter) {
            outcome = Outcome::Accepted;
        } else if (code == KeyEsc) {
            outcome = Outcome::Cancelled;
        }
        if (outcome != Outcome::Open) break;
        BlinkCaret(fields[current]);
        Delay(100);
        if (PressCount(LeftButton) > 0) {
            if (current == 1 && LastPressIn(fields[0].left, fields[0].top, fields[0].width, 20, LeftButton))
                switchTo(0);
            else if (current == 0 && LastPressIn(fields[1].left, fields[1].top, fields[1].width, 20, LeftButton))
                switchTo(1);
            else if (Clicked(okX, by, ButtonWidth))
                outcome = Outcome::Accepted;
            else if (Clicked(nicX, by, ButtonWidth))
                outcome = Outcome::Cancelled;
        }
    }
    SetTextEntry(TextEntry::None);
    bool accepted = outcome == Outcome::Accepted;
    ShowMouse(false);
    PressedLook(accepted ? okX : nicX, by, ButtonWidth);
    Delay(100);
    if (accepted) {
        first = FieldNumber(fields[0]);
        second = FieldNumber(fields[1]);
    }
    PutImage(d.x, d.y, DialogBackground, CopyPut);
    return accepted;
}

bool SaveNameDialog(std::string& name) {
    return NameDialog("Uložení návrhu"_cp, "Zadejte jméno souboru:"_cp, "Ulož"_cp, FieldKind::FileName, name);
}

bool NamingDialog(std::string& name) {
    return NameDialog("Pojmenování objektu"_cp, "Zadejte nové jméno objektu:"_cp, "Ok"_cp, FieldKind::ItemName, name);
}

}  // namespace zar
