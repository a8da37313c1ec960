/*
 * Runs the modal dialogs that ask for a name or for two sizes. Each saves the screen under it,
 * draws itself, then polls keys and clicks until the outcome is no longer Open, and closing puts
 * the saved screen back. They share one background buffer, so a dialog has to close before another
 * opens. What is typed stays in the text fields and reaches the caller's variables only on
 * acceptance.
 */
#include "ui/dialogs.h"

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "platform/keyboard.h"
#include "platform/text_entry.h"
#include "ui/backgrounds.h"
#include "ui/mouse.h"
#include "ui/text_field.h"
#include "ui/widgets.h"

namespace zar {
namespace {

constexpr uint16_t DialogWidth = 200;
constexpr uint16_t ButtonWidth = 70;

struct DialogFrame {
    uint16_t x = 0, y = 0;
};

// The sum is computed as int and cut back to the 16 bits that the drawing calls take.
uint16_t At(uint16_t base, int offset) { return static_cast<uint16_t>(base + offset); }

// Centred, saved, and drawn as a grey face with the blue title bar.
DialogFrame OpenDialog(uint16_t h, std::string_view title) {
    DialogFrame d;
    // With MaxX 639 the left edge is (639 - 200) / 2 = 219. The difference is cut to 16 unsigned
    // bits before it is halved, so the screen must be at least as large as the dialog.
    d.x = static_cast<uint16_t>(static_cast<uint16_t>(Extents.MaxX - DialogWidth) / 2);
    d.y = static_cast<uint16_t>(static_cast<uint16_t>(Extents.MaxY - h) / 2);
    // Has to come before any drawing, or closing would bring back parts of the dialog. The buffer
    // is reserved for 200 by 200, which bounds h; the tallest dialog here uses 170.
    GetImage(d.x, d.y, long{d.x} + DialogWidth, long{d.y} + h, DialogBackground);
    FilledBox(d.x, d.y, DialogWidth, h, LightGray);
    RaisedBevel(d.x, d.y, DialogWidth, h);
    TitleBar(At(d.x, 2), At(d.y, 2), DialogWidth - 4, Blue, White, title);
    // This style and colour stay set for the prompts that the callers draw next.
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(Black);
    return d;
}

// The on-screen keyboard goes with the dialog; the button at (bx, by) is shown pressed
// for a moment, then the screen comes back.
void CloseDialog(const DialogFrame& d, uint16_t bx, uint16_t by) {
    SetTextEntry(TextEntry::None);
    // The pointer is hidden before the picture under it changes, and it is still hidden on return.
    ShowMouse(false);
    PressedLook(bx, by, ButtonWidth);
    Delay(100);
    PutImage(d.x, d.y, DialogBackground, CopyPut);
}

// Looks at where the last left press fell, so callers first check that PressCount reported a new
// one.
bool Clicked(uint16_t x, uint16_t y, uint16_t w) { return LastPressIn(x, y, w, 20, LeftButton); }

enum class Outcome { Open, Accepted, Cancelled };

// The two name dialogs differ only in their texts and their field.
bool NameDialog(std::string_view title, std::string_view prompt, std::string_view acceptCaption, FieldKind kind,
                std::string& name) {
    while (KeyPressed()) ReadKey();
    // The keys waiting were dropped just before, so an Enter typed earlier cannot accept the
    // dialog unseen.
    DialogFrame d = OpenDialog(130, title);
    OutTextXY(long{d.x} + 15, long{d.y} + 30, prompt);
    // The field is made without the caller's name, which serves as output only.
    TextField field = MakeTextField(kind, At(d.x, 20), At(d.y, 55));
    DrawTextField(field);
    uint16_t okX = At(d.x, 20), nicX = At(d.x, 110), by = At(d.y, 95);
    DefaultButton(okX, by, ButtonWidth, acceptCaption);
    PushButton(nicX, by, ButtonWidth, "Nic"_cp);
    BeginTextField(field);
    ShowMouse(true);

    SetTextEntry(TextEntry::Letters);
    Outcome outcome = Outcome::Open;
    while (outcome == Outcome::Open) {
        // Keys wait while the caret is shown, so nothing is drawn under it.
        if (KeyPressed() && !field.caretVisible) {
            uint8_t code = ReadKey();
            // The field is given each code, control keys included; the branches after it then act
            // on Backspace, Enter and Esc.
            TypeIntoField(field, code);
            if (code == KeyBackspace) BackspaceField(field);
            else if (code == KeyEnter) outcome = Outcome::Accepted;
            else if (code == KeyEsc) outcome = Outcome::Cancelled;
        }
        // A deciding key leaves at once, so the caret is not drawn again and a click cannot change
        // the outcome.
        if (outcome != Outcome::Open) break;
        BlinkCaret(field);
        // Paces the loop: a pass takes at most one key and then waits 100 ms.
        Delay(100);
        // A press outside both buttons leaves the outcome Open and the dialog running.
        if (PressCount(LeftButton) > 0) {
            if (Clicked(okX, by, ButtonWidth)) outcome = Outcome::Accepted;
            else if (Clicked(nicX, by, ButtonWidth)) outcome = Outcome::Cancelled;
        }
    }
    bool accepted = outcome == Outcome::Accepted;
    if (accepted) {
        CloseDialog(d, okX, by);
        // The only write to name, so cancelling leaves the caller's text as it was.
        name = FieldText(field);
    } else {
        CloseDialog(d, nicX, by);
    }
    return accepted;
}

// The size dialog: two number fields, of which one has the caret.
struct SizeForm {
    DialogFrame d;
    TextField fields[2];
    uint16_t okX = 0, nicX = 0, by = 0;
    // An index into fields, 0 or 1, so that 1 - current is the other field.
    int current = 0;
};

// Both fields are started here, but current stays 0, so the caret begins in the width field.
SizeForm DrawSizeDialog(uint8_t mode, std::string_view title) {
    SizeForm f;
    f.d = OpenDialog(170, title);
    const DialogFrame& d = f.d;
    OutTextXY(long{d.x} + 15, long{d.y} + 30, "Zadejte skutečnou velikost:"_cp);
    OutTextXY(long{d.x} + 25, long{d.y} + 62, "šířka:"_cp);
    f.fields[0] = MakeTextField(FieldKind::Number, At(d.x, 90), At(d.y, 60));
    f.fields[1] = MakeTextField(FieldKind::Number, At(d.x, 90), At(d.y, 90));
    DrawTextField(f.fields[0]);
    OutTextXY(long{d.x} + 170, long{d.y} + 62, "cm"_cp);
    OutTextXY(long{d.x} + 25, long{d.y} + 92, mode == 1 ? "délka:"_cp : "vzdálenost:"_cp);
    DrawTextField(f.fields[1]);
    OutTextXY(long{d.x} + 170, long{d.y} + 92, "cm"_cp);
    f.okX = At(d.x, 20);
    f.nicX = At(d.x, 110);
    f.by = At(d.y, 135);
    PushButton(f.okX, f.by, ButtonWidth, "Ok"_cp);
    PushButton(f.nicX, f.by, ButtonWidth, "Nic"_cp);
    BeginTextField(f.fields[0]);
    BeginTextField(f.fields[1]);
    return f;
}

// Switching hides the caret of the field left, so the per-field flags act as the one
// shared flag of the dialog.
void SwitchField(SizeForm& f, int next) {
    // Must run before current changes, or the old caret would stay on the screen: the loop blinks
    // only the current field.
    HideCaret(f.fields[f.current]);
    f.current = next;
}

// Takes at most one key a call. Open means that the dialog goes on, whether no key was waiting,
// the caret was showing or the key was used up by the field.
Outcome SizeKey(SizeForm& f) {
    TextField& field = f.fields[f.current];
    if (!KeyPressed() || field.caretVisible) return Outcome::Open;
    const int code = ReadKey();
    // Unlike the name dialogs, only digits are passed to the field, so letters are read and
    // dropped.
    if (code >= '0' && code <= '9') TypeIntoField(field, static_cast<uint8_t>(code));
    else if (code == KeyBackspace) BackspaceField(field);
    else if (code == KeyTab) SwitchField(f, 1 - f.current);
    else if (code == KeyEnter) return Outcome::Accepted;
    else if (code == KeyEsc) return Outcome::Cancelled;
    return Outcome::Open;
}

// A click in the other field moves the caret there.
Outcome SizeClick(SizeForm& f) {
    if (PressCount(LeftButton) == 0) return Outcome::Open;
    const int other = 1 - f.current;
    const TextField& there = f.fields[other];
    // Only the other field is tested: a click in the current one matches nothing and changes
    // nothing.
    if (LastPressIn(there.left, there.top, there.width, 20, LeftButton)) SwitchField(f, other);
    else if (Clicked(f.okX, f.by, ButtonWidth)) return Outcome::Accepted;
    else if (Clicked(f.nicX, f.by, ButtonWidth)) return Outcome::Cancelled;
    return Outcome::Open;
}

}  // namespace

// Keys typed before the dialog opened are not discarded: they are its first input.
bool SizeDialog(uint8_t mode, std::string_view title, uint16_t& first, uint16_t& second) {
    SizeForm f = DrawSizeDialog(mode, title);
    ShowMouse(true);
    SetTextEntry(TextEntry::Digits);
    Outcome outcome = Outcome::Open;
    while (outcome == Outcome::Open) {
        // A key that ends the dialog skips the caret and the click; a click that ends it is caught
        // by the loop's own condition.
        outcome = SizeKey(f);
        if (outcome != Outcome::Open) break;
        BlinkCaret(f.fields[f.current]);
        Delay(100);
        outcome = SizeClick(f);
    }
    const bool accepted = outcome == Outcome::Accepted;
    // The button shown pressed follows the outcome, so Enter presses Ok and Esc presses Nic as a
    // click would.
    CloseDialog(f.d, accepted ? f.okX : f.nicX, f.by);
    if (accepted) {
        first = FieldNumber(f.fields[0]);
        second = FieldNumber(f.fields[1]);
    }
    return accepted;
}

bool SaveNameDialog(std::string& name) {
    return NameDialog("Uložení návrhu"_cp, "Zadejte jméno souboru:"_cp, "Ulož"_cp, FieldKind::FileName, name);
}

bool NamingDialog(std::string& name) {
    return NameDialog("Pojmenování objektu"_cp, "Zadejte nové jméno objektu:"_cp, "Ok"_cp, FieldKind::ItemName, name);
}

}  // namespace zar
