// The size and name dialogs: layout, what may be typed, how many characters, the two
// size fields, the out values, the pressed look and the restored screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "modal_fixture.h"
#include "platform/keyboard.h"
#include "script/headless_session.h"
#include "support/reference_image.h"
#include "ui/dialogs.h"
#include "ui/mouse.h"

namespace zar {
namespace {

using namespace test;

// Quick input and enough time after it for the blinking caret to take every key.
std::string Input(const std::string& script) { return "pace 50\n" + script + "\nwait 8000"; }

// These match centring on the 640 x 480 screen, halves dropped: (639 - 200) / 2 = 219 and (479 -
// 170) / 2 = 154. The pixel checks add a part's own offset to this corner.
constexpr long SizeX = 219, SizeY = 154;  // the 200 x 170 size dialog
// The same column, and (479 - 130) / 2 = 174. The click scripts below hold absolute coordinates,
// so they have to move along with these corners.
constexpr long NameX = 219, NameY = 174;  // the 200 x 130 name dialogs

// Clicks at the middle of the size dialog's parts.
constexpr const char* ClickField1 = "click left 340 224";
// The second field starts at SizeX + 90 = 309 and SizeY + 90 = 244 and is 70 x 20, so row 254 is
// its middle and column 340 lies well inside.
constexpr const char* ClickField2 = "click left 340 254";
// The button starts at SizeX + 20 = 239 and SizeY + 135 = 289 and is 70 x 20, so this point is
// clear of its rim.
constexpr const char* ClickOk = "click left 270 299";
constexpr const char* ClickNic = "click left 360 299";

// One run of the size dialog: what is typed and clicked, and what the call must hand back.
struct SizeCase {
    std::string script;
    bool accepted;
    // Rows that cancel expect 77 and 88, the values put in before the call: a refused dialog must
    // leave the caller's variables as they were.
    uint16_t first, second;
};

TEST(SizeDialogInput, DigitsFieldsAndButtons) {
    const std::string w = "\nwait 600\n";  // lets the dialog take the keys before the next step
    // An empty field reads as 0, so a row that fills one field expects 0 in the other. A leading
    // zero takes one of the four places: 0450 gives 450. Tab switches between the two fields, so
    // after three Tabs the second is current and takes the 4.
    const SizeCase cases[] = {
        {"type 0450\nkey enter", true, 450, 0},
        {"type 12345\nkey enter", true, 1234, 0},            // a fifth digit is ignored
        {"type 9999\nkey tab\ntype 9999\nkey enter", true, 9999, 9999},
        {"type 12\nkey backspace\ntype 5\nkey enter", true, 15, 0},
        {"key backspace\ntype 7\nkey enter", true, 7, 0},      // Backspace on an empty field
        {"type 1a-.,x 2\nkey enter", true, 12, 0},             // no letters, signs or blanks
        {"type 300\nkey tab\ntype 200\nkey enter", true, 300, 200},
        {"type 3\nkey tab\ntype 2\nkey tab\ntype 1\nkey enter", true, 31, 2},  // Tab both ways
        {"key tab\nkey tab\nkey tab\ntype 4\nkey enter", true, 0, 4},
        {std::string(ClickField2) + w + "type 9" + w + ClickField1 + w + "type 8\nkey enter", true, 8, 9},
        {std::string(ClickField1) + w + "type 5\nkey enter", true, 5, 0},  // already current: nothing changes
        {"type 12" + w + ClickOk, true, 12, 0},
        {"key tab\ntype 34" + w + ClickOk, true, 0, 34},
        {"click left 230 200" + w + "click left 380 320" + w + "type 6\nkey enter", true, 6, 0},  // clicks elsewhere
        {"type 12\nkey tab\ntype 34\nkey esc", false, 77, 88},
        {"type 12" + w + ClickNic, false, 77, 88},
    };
    for (const SizeCase& c : cases) {
        HeadlessSession session(Input(c.script));
        // Values no accepting row expects, so that written and untouched variables can be told
        // apart.
        uint16_t first = 77, second = 88;
        // Starts as the opposite of the expected answer. StillOpen also gives false for a run that
        // ended with an exit code other than 3, and then this value fails the check after it.
        bool accepted = !c.accepted;
        EXPECT_FALSE(StillOpen([&] { accepted = SizeDialog(1, "Nová místnost"_cp, first, second); })) << c.script;
        EXPECT_EQ(accepted, c.accepted) << c.script;
        EXPECT_EQ(first, c.first) << c.script;
        EXPECT_EQ(second, c.second) << c.script;
        // Holds for accepted and cancelled runs alike: the dialog must not leave the cursor on.
        EXPECT_FALSE(CursorShown);
    }
}

TEST(SizeDialogInput, KeysTypedBeforeItOpenedAreItsFirstInput) {
    HeadlessSession session(Input("key enter"));
    // Both digits wait in the keyboard buffer when the dialog opens, and must come out as 42 ahead
    // of the Enter of the script. The name dialogs do the opposite, see PendingKeysAreDiscarded.
    PushKey('4');
    PushKey('2');
    // The 5 must turn into 0: accepting writes both values, an empty field too, rather than
    // keeping what the caller had.
    uint16_t first = 0, second = 5;
    EXPECT_TRUE(SizeDialog(2, "Nové dveře"_cp, first, second));
    EXPECT_EQ(first, 42);
    EXPECT_EQ(second, 0);
}

TEST(SizeDialogInput, OneKeyPerBlinkOfTheCaret) {
    HeadlessSession session(Input("type 1234\nkey tab\nkey enter"));
    uint16_t first = 0, second = 0;
    EXPECT_TRUE(SizeDialog(1, "Nová místnost"_cp, first, second));
    EXPECT_EQ(first, 1234);
    // Four digits, Tab and Enter make six keys, so at one key per blink of 200 ms the dialog
    // cannot close before 1200 ms, however quickly the script types.
    EXPECT_GE(session.Now(), 6u * 200);
    // The 300 ms on top have to hold the time the pressed button shows before the dialog goes,
    // about 100 ms.
    EXPECT_LT(session.Now(), 6u * 200 + 300);
}

TEST(SizeDialogLayout, BoxFieldsAndButtons) {
    HeadlessSession session("pace 50\nwait 50");
    uint16_t a = 0, b = 0;
    // The script runs out while the dialog waits, which ends the call without closing it. Its
    // picture stays on the screen for the pixel checks that follow.
    EXPECT_TRUE(StillOpen([&] { SizeDialog(1, "Nový nábytek"_cp, a, b); }));
    EXPECT_EQ(GetPixel(SizeX, SizeY), White);
    // Light at the top left and dark at the bottom right make the raised look. Both ends belong to
    // the box: 200 wide means columns 0 to 200, and column 201 is ground again.
    EXPECT_EQ(GetPixel(SizeX + 200, SizeY), DarkGray);
    EXPECT_EQ(GetPixel(SizeX + 200, SizeY + 170), DarkGray);
    EXPECT_EQ(GetPixel(SizeX - 1, SizeY), Black);
    EXPECT_EQ(GetPixel(SizeX + 201, SizeY + 170), Black);
    EXPECT_EQ(GetPixel(SizeX + 3, SizeY + 3), Blue);
    EXPECT_EQ(GetPixel(SizeX + 197, SizeY + 17), Blue);
    // The two fields differ only in their top. Each is probed on the rim, one pixel inside it and
    // one pixel outside.
    for (long top : {SizeY + 60, SizeY + 90}) {
        EXPECT_EQ(GetPixel(SizeX + 90, top), Black);
        EXPECT_EQ(GetPixel(SizeX + 160, top + 20), Black);
        EXPECT_EQ(GetPixel(SizeX + 91, top + 1), White);
        EXPECT_EQ(GetPixel(SizeX + 159, top + 19), White);
        EXPECT_EQ(GetPixel(SizeX + 161, top + 10), LightGray);
    }
    EXPECT_EQ(GetPixel(SizeX + 92, SizeY + 62), Blue) << "the caret shows in the first field";
    // The same place in the second field is empty, so the first field is the current one when the
    // dialog opens.
    EXPECT_EQ(GetPixel(SizeX + 92, SizeY + 92), White);
    for (long bx : {SizeX + 20, SizeX + 110}) {
        EXPECT_EQ(GetPixel(bx, SizeY + 135), LightGray) << "push buttons, corners cut";
        EXPECT_EQ(GetPixel(bx + 1, SizeY + 135), Black);
        EXPECT_EQ(GetPixel(bx + 70, SizeY + 154), Black);
        // The row above the button is still panel, so "Ok" has a single rim here. In the name
        // dialogs the accept button is black at that place.
        EXPECT_EQ(GetPixel(bx + 1, SizeY + 134), LightGray);
    }
}

// The rightmost pixel of the second field's label: "vzdálenost:" is longer than "délka:".
long SecondLabelEnd(uint8_t mode) {
    HeadlessSession session("pace 50\nwait 50");
    uint16_t a = 0, b = 0;
    EXPECT_TRUE(StillOpen([&] { SizeDialog(mode, "Nová místnost"_cp, a, b); }));
    long end = 0;
    // The columns stop short of the field's rim at SizeX + 90, so only the label is measured.
    // Whatever is not panel grey counts as ink, and a label without ink would give 0.
    for (long y = SizeY + 88; y <= SizeY + 106; ++y)
        for (long x = SizeX + 20; x < SizeX + 90; ++x)
            if (GetPixel(x, y) != LightGray) end = std::max(end, x);
    return end;
}

TEST(SizeDialogLayout, ModeOneAsksForALengthOthersForADistance) {
    long length = SecondLabelEnd(1);
    // The label starts at SizeX + 25, so an end beyond that shows that ink was found; a missing
    // label would give 0 and fail here.
    EXPECT_GT(length, SizeX + 25);
    EXPECT_GT(SecondLabelEnd(2), length);
    // Mode 0 stands for the values other than 1 and must get the longer label too.
    EXPECT_EQ(SecondLabelEnd(0), SecondLabelEnd(2));
}

struct NameCase {
    std::string script;
    bool accepted;
    std::string name;  // UTF-8
};

// Runs a table of cases against either name dialog, each case in a session of its own. The caller
// passes the length because the array arrives as a bare pointer.
void ExpectNames(bool (*dialog)(std::string&), const NameCase* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const NameCase& c = cases[i];
        HeadlessSession session(Input(c.script));
        // Must survive a cancelled dialog, and must be replaced on accepting, even by an empty
        // name.
        std::string name = "old";
        bool accepted = !c.accepted;
        EXPECT_FALSE(StillOpen([&] { accepted = dialog(name); })) << c.script;
        EXPECT_EQ(accepted, c.accepted) << c.script;
        // The dialog gives CP852, where a letter such as ů is one byte, while the tables are in
        // UTF-8, where it is two. Comparing the bytes directly would fail for each accented name.
        EXPECT_EQ(Cp852ToUtf8(name), c.name) << c.script;
        EXPECT_FALSE(CursorShown);
    }
}

TEST(SaveNameDialogInput, FileNameCharactersUpToEight) {
    // A refused character takes no place: "ab cd.e-f" gives six letters. An empty name is
    // accepted. The waits of 1000 ms before the clicks let three letters go in first, which takes
    // 600 ms at one per blink.
    const NameCase cases[] = {
        {"type plan_2\nkey enter", true, "plan_2"},
        {"type Pokoj9\nkey enter", true, "Pokoj9"},
        {"type pláňek\nkey enter", true, "plek"},        // diacritics refused, the rest goes in
        {"type ab cd.e-f\nkey enter", true, "abcdef"},   // no blanks, dots or dashes
        {"type abcdefghij\nkey enter", true, "abcdefgh"},
        {"type abc\nkey backspace\nkey backspace\ntype x\nkey enter", true, "ax"},
        {"key backspace\nkey tab\ntype q\nkey enter", true, "q"},
        {"key enter", true, ""},
        {"type abc\nwait 1000\nclick left 270 279", true, "abc"},
        {"type abc\nwait 1000\nclick left 300 240\nwait 500\nkey enter", true, "abc"},  // the field is no button
        {"type new\nkey esc", false, "old"},
        {"type new\nwait 1000\nclick left 360 279", false, "old"},
    };
    ExpectNames(SaveNameDialog, cases, std::size(cases));
}

TEST(NamingDialogInput, CzechNamesUpToTwenty) {
    // Blanks are allowed here, unlike in file names, but dots and dashes are not. Capital Ů and Ó
    // are refused while the small letters go in, so ŮÓůó gives ůó.
    const NameCase cases[] = {
        {"type Stůl č. 2\nkey enter", true, "Stůl č 2"},
        {"type Šatní skříň-velká\nkey enter", true, "Šatní skříňvelká"},
        {"type ŮÓůó\nkey enter", true, "ůó"},
        {"type éůÉĽľŤťčáíóúŽžČÁĚĎďŇ\nkey enter", true, "éůÉĽľŤťčáíóúŽžČÁĚĎďŇ"},
        {"type Íěňšš ŠÚýÝŘř_Zz09\nkey enter", true, "Íěňšš ŠÚýÝŘř_Zz09"},
        {"type äöüßÄÖÜ@#!?\nkey enter", true, ""},
        {"type abcdefghijklmnopqrstuvwxyz\nkey enter", true, "abcdefghijklmnopqrst"},
        {"key enter", true, ""},
        {"type Křeslo\nkey esc", false, "old"},
    };
    ExpectNames(NamingDialog, cases, std::size(cases));
}

TEST(NameDialogInput, PendingKeysAreDiscarded) {
    for (bool (*dialog)(std::string&) : {SaveNameDialog, NamingDialog}) {
        HeadlessSession session(Input("type ab\nkey enter"));
        // Were these two keys kept, the dialog would close at once with the name "x". Getting "ab"
        // shows that both the letter and the Enter were dropped.
        PushKey('x');
        PushKey(13);
        std::string name;
        EXPECT_TRUE(dialog(name));
        EXPECT_EQ(name, "ab");
    }
}

TEST(NameDialogInput, OneKeyPerBlinkOfTheCaret) {
    HeadlessSession session(Input("type abcdefgh\nkey enter"));
    std::string name;
    EXPECT_TRUE(SaveNameDialog(name));
    EXPECT_EQ(name, "abcdefgh");
    // Nine keys, each waiting for the hidden half of a 200 ms blink.
    EXPECT_GE(session.Now(), 9u * 200);
    EXPECT_LT(session.Now(), 9u * 200 + 300);
}

// Twenty of the widest letters end at left + 162, past the field's rim: over a whole
// blink, the caret's place there shows neither the caret nor the white of hiding it.
TEST(NamingDialogCaret, StaysInsideTheFieldAfterTwentyWideLetters) {
    // Twenty letters at 200 ms each need 4000 ms, so after 5000 ms the field is full. Twenty
    // snapshots 20 ms apart then cover 400 ms, two whole blinks.
    std::string script = "pace 50\ntype WWWWWWWWWWWWWWWWWWWW\nwait 5000\npace 20\n";
    for (int i = 0; i < 20; ++i) script += "snap c" + std::to_string(i) + "\n";
    HeadlessSession session(script, SnapOptions());
    std::string name;
    EXPECT_TRUE(StillOpen([&] { NamingDialog(name); }));
    const long left = NameX + 20, top = NameY + 55;
    for (int i = 0; i < 20; ++i) {
        const Pixels shot = ReadSnap("c" + std::to_string(i));
        // Column left + 160 is the field's right rim; rows 0 to 20 count both ends, hence 21 black
        // pixels.
        EXPECT_EQ(Count(shot, left + 160, top, left + 160, top + 20, Black), 21) << "snap " << i;
        // The five columns just outside the rim must stay panel grey over the same 21 rows.
        EXPECT_EQ(Count(shot, left + 161, top, left + 165, top + 20, LightGray), 5 * 21) << "snap " << i;
    }
}

TEST(NameDialogLayout, BoxFieldAndButtons) {
    for (bool (*dialog)(std::string&) : {SaveNameDialog, NamingDialog}) {
        HeadlessSession session("pace 50\nwait 50");
        std::string name;
        EXPECT_TRUE(StillOpen([&] { dialog(name); }));
        EXPECT_EQ(GetPixel(NameX, NameY), White);
        EXPECT_EQ(GetPixel(NameX + 200, NameY + 130), DarkGray);
        EXPECT_EQ(GetPixel(NameX + 200, NameY + 131), Black);
        EXPECT_EQ(GetPixel(NameX + 3, NameY + 3), Blue);
        EXPECT_EQ(GetPixel(NameX + 20, NameY + 55), Black);
        EXPECT_EQ(GetPixel(NameX + 180, NameY + 75), Black);
        EXPECT_EQ(GetPixel(NameX + 179, NameY + 74), White);
        EXPECT_EQ(GetPixel(NameX + 22, NameY + 57), Blue) << "the caret";
        // The accept button has the double rim, "Nic" the single one.
        EXPECT_EQ(GetPixel(NameX + 21, NameY + 94), Black);
        // The outer rim lies one pixel outside the button's corner at 20, 95, so it shows on row
        // 94 and in column 19.
        EXPECT_EQ(GetPixel(NameX + 19, NameY + 96), Black);
        EXPECT_EQ(GetPixel(NameX + 111, NameY + 94), LightGray);
        EXPECT_EQ(GetPixel(NameX + 111, NameY + 95), Black);
        EXPECT_EQ(GetPixel(NameX + 110, NameY + 95), LightGray);
    }
}

// Snapshots every 20 ms; the number of them showing the button pressed.
int PressedSnaps(const std::string& script, long buttonX, long buttonY, bool (*open)()) {
    // A test calls this several times with one folder, and TryReadSnap only asks whether a file
    // exists. Pictures left from the call before would be counted again.
    std::filesystem::remove_all(SnapDir());
    std::string text = "pace 50\n" + script + "\npace 20\n";
    for (int i = 0; i < 60; ++i) text += "snap p" + std::to_string(i) + "\n";
    text += "wait 500";
    HeadlessSession session(text, SnapOptions());
    // The opener has to give true for the expected way of closing, so one that expects a cancel
    // inverts the dialog's answer.
    EXPECT_TRUE(open());
    // Pressed means the raised shading turned round: dark at the top left, white at the bottom
    // right. Snapshots not taken are skipped.
    int pressed = 0;
    Pixels shot;
    for (int i = 0; i < 60; ++i)
        if (TryReadSnap("p" + std::to_string(i), shot))
            pressed += At(shot, buttonX + 1, buttonY + 1) == DarkGray && At(shot, buttonX + 69, buttonY + 19) == White;
    return pressed;
}

TEST(DialogClose, TheAcceptButtonLooksPressedAlsoAfterEnter) {
    // These lambdas capture nothing, since PressedSnaps takes a plain function pointer; each keeps
    // its out variables to itself.
    auto size = [] {
        uint16_t a = 0, b = 0;
        return SizeDialog(1, "Nová místnost"_cp, a, b);
    };
    auto saveName = [] {
        std::string name;
        return SaveNameDialog(name);
    };
    auto cancelled = [] {
        std::string name;
        return !NamingDialog(name);
    };
    int n = PressedSnaps("type 5\nkey enter", SizeX + 20, SizeY + 135, size);
    // Five snapshots 20 ms apart make 100 ms; one more or less is allowed for where the first one
    // falls.
    EXPECT_GE(n, 4);
    EXPECT_LE(n, 6);
    n = PressedSnaps("type 5\nkey enter", NameX + 20, NameY + 95, saveName);
    EXPECT_GE(n, 4);
    EXPECT_LE(n, 6);
    // Esc must press "Nic", the button at offset 110, not the accept button.
    n = PressedSnaps("key esc", NameX + 110, NameY + 95, cancelled);
    EXPECT_GE(n, 4);
    EXPECT_LE(n, 6);
}

TEST(DialogClose, TheScreenUnderTheDialogComesBackExactly) {
    const char* scripts[] = {"type 123\nkey tab\ntype 45\nkey enter", "type 12\nkey esc"};
    for (const char* script : scripts) {
        HeadlessSession session(Input(script));
        // On a plain ground a badly restored pixel could pass unnoticed; the pattern makes it
        // show.
        PaintPattern();
        Pixels before = CopyScreen();
        uint16_t a = 0, b = 0;
        // The answer is left unchecked because one script accepts and the other cancels; only the
        // screen matters here.
        SizeDialog(1, "Nová místnost"_cp, a, b);
        EXPECT_TRUE(CopyScreen() == before) << script;
    }
    for (bool (*dialog)(std::string&) : {SaveNameDialog, NamingDialog}) {
        HeadlessSession session(Input("type abc\nwait 1000\nclick left 270 279"));
        PaintPattern();
        Pixels before = CopyScreen();
        std::string name;
        EXPECT_TRUE(dialog(name));
        EXPECT_TRUE(CopyScreen() == before);
    }
}

// Names of twenty of the widest letters, and a long ordinary one, typed to the end and
// partly erased: the field keeps them inside the dialog, which then gives back the screen.
TEST(DialogClose, TheScreenComesBackAfterTheWidestNames) {
    struct Case {
        const char* typed;  // UTF-8
        const char* keys;
        bool accepted;
        const char* name;  // UTF-8, when accepted
    };
    // The first row types 21 letters, one more than fits. In the third, two Backspaces leave 18 of
    // 20 letters.
    const Case cases[] = {
        {"WWWWWWWWWWWWWWWWWWWWW", "key esc", false, ""},
        {"mmmmmmmmmmwwwwwwwwww", "key enter", true, "mmmmmmmmmmwwwwwwwwww"},
        {"ďďďďďďďďďďŽŽŽŽŽŽŽŽŽŽ", "key backspace\nkey backspace\nkey enter", true, "ďďďďďďďďďďŽŽŽŽŽŽŽŽ"},
        {"Mramorová komoda mam", "key enter", true, "Mramorová komoda mam"},
    };
    for (const Case& c : cases) {
        // The longest row has 22 keys, 4400 ms at one per blink, which the 8000 ms that Input adds
        // can hold.
        HeadlessSession session(Input(std::string("type ") + c.typed + "\n" + c.keys));
        PaintPattern();
        Pixels before = CopyScreen();
        std::string name;
        EXPECT_EQ(NamingDialog(name), c.accepted) << c.typed;
        EXPECT_TRUE(CopyScreen() == before) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(Cp852ToUtf8(name), c.name);
        }
    }
}

TEST(DialogPictures, EachDialogAsKept) {
    {
        // Nothing here closes the dialog, so it is still open with both fields filled when its
        // picture is compared.
        HeadlessSession session(Input("type 450\nkey tab\ntype 32"));
        PaintPattern();
        uint16_t a = 0, b = 0;
        EXPECT_TRUE(StillOpen([&] { SizeDialog(2, "Nové dveře"_cp, a, b); }));
        EXPECT_TRUE(MatchesReference("ui/size-dialog"));
    }
    {
        HeadlessSession session(Input("type plan_2"));
        PaintPattern();
        std::string name;
        EXPECT_TRUE(StillOpen([&] { SaveNameDialog(name); }));
        EXPECT_TRUE(MatchesReference("ui/save-name-dialog"));
    }
    {
        HeadlessSession session(Input("type Šatní skříň 2"));
        PaintPattern();
        std::string name;
        EXPECT_TRUE(StillOpen([&] { NamingDialog(name); }));
        EXPECT_TRUE(MatchesReference("ui/naming-dialog"));
    }
    {
        // Every accented capital a name takes, then the widest letters, to the end.
        HeadlessSession session(Input("type ŽŠČŘĎŤŇÁÉÍÚÝĚĽ Wmwď"));
        PaintPattern();
        std::string name;
        EXPECT_TRUE(StillOpen([&] { NamingDialog(name); }));
        EXPECT_TRUE(MatchesReference("ui/naming-dialog-full"));
    }
}

}  // namespace
}  // namespace zar
