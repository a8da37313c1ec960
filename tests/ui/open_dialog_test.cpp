// The open dialog: its layout, the scroll buttons and their looks, choosing by click,
// accepting and cancelling. Which files it lists: tests/files/file_names_test.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "editor/file_commands.h"
#include "files/file_fixture.h"
#include "files/file_names.h"
#include "gfx/cp852.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "platform/keyboard.h"
#include "script/headless_session.h"
#include "support/reference_image.h"
#include "ui/mouse.h"
#include "ui/open_dialog.h"
#include "ui/text_field.h"
#include "ui/widgets.h"

namespace zar {
namespace {

using namespace test;

constexpr long X = 219, Y = 139;  // the dialog's corner on the 640 x 480 screen

// Clicks at the middle of the dialog's parts; rows count from 1.
std::string ClickRow(int row) { return "click left 280 " + std::to_string(Y + 65 + 10 * (row - 1)); }
const std::string ClickUp = "click left 384 209", ClickDown = "click left 384 279";
const std::string ClickOpen = "click left 274 314", ClickNic = "click left 364 314";

// Files whose names differ in length, so that every row looks different.
void MakeDesignFiles(int n) {
    for (int i = 0; i < n; ++i) WriteBytes(std::string(static_cast<std::size_t>(i % 9 + 1), char('a' + i)) + ".rzv", {});
}

// The hatch covers the 16 x 16 square inside a scroll button, its caption included.
bool UpHatched(const Pixels& p) { return Hatched(p, X + 157, Y + 62, 16, 16); }
bool DownHatched(const Pixels& p) { return Hatched(p, X + 157, Y + 132, 16, 16); }

// The row of the selection bar, or 0.
int BarRow(const Pixels& p) {
    int found = 0;
    for (int row = 1; row <= 8; ++row) {
        const long top = Y + 62 + 10 * (row - 1);
        if (At(p, X + 17, top) == Blue && At(p, X + 127, top + 10) == Blue && At(p, X + 16, top + 5) == White &&
            At(p, X + 128, top + 5) == White)
            found = found ? -1 : row;
    }
    return found;
}

TEST(OpenDialogLayout, PanelTitlePromptListButtons) {
    TestDirectory dir;
    MakeDesignFiles(3);
    HeadlessSession session("wait 50");
    std::string name = "kept";
    EXPECT_TRUE(StillOpen([&] { OpenDesignDialog(ListDesignFiles(), name); }));
    const Pixels p = CopyScreen();
    EXPECT_TRUE(MatchesReference("ui/open-dialog-3"));
    EXPECT_EQ(At(p, X, Y), White);  // raised rim
    EXPECT_EQ(At(p, X + 200, Y + 200), DarkGray);
    EXPECT_EQ(At(p, X - 1, Y), Black);
    EXPECT_EQ(At(p, X + 201, Y + 200), Black);
    EXPECT_EQ(At(p, X + 5, Y + 100), LightGray);
    EXPECT_EQ(At(p, X + 3, Y + 3), Blue);  // title bar
    EXPECT_EQ(At(p, X + 196, Y + 16), Blue);
    EXPECT_GT(Differences(p, Pixels(p.size(), LightGray), X + 15, Y + 30, X + 185, Y + 42), 40) << "prompt";
    // The list: a black rim around the white area, the bar on the first row.
    EXPECT_EQ(At(p, X + 14, Y + 59), Black);
    EXPECT_EQ(At(p, X + 136, Y + 151), Black);
    EXPECT_EQ(At(p, X + 15, Y + 60), White);
    EXPECT_EQ(At(p, X + 135, Y + 150), White);
    EXPECT_EQ(BarRow(p), 1);
    EXPECT_EQ(At(p, X + 17, Y + 62), Blue);
    EXPECT_EQ(At(p, X + 127, Y + 72), Blue);
    EXPECT_EQ(At(p, X + 128, Y + 72), White);
    EXPECT_EQ(At(p, X + 17, Y + 73), White);
    // Three names: black text on rows 2 and 3, none on row 4.
    EXPECT_GT(Differences(p, Pixels(p.size(), White), X + 18, Y + 73, X + 130, Y + 79), 3);
    EXPECT_GT(Differences(p, Pixels(p.size(), White), X + 18, Y + 83, X + 130, Y + 89), 3);
    EXPECT_EQ(Differences(p, Pixels(p.size(), White), X + 15, Y + 93, X + 135, Y + 150), 0);
    // Both scroll buttons hatched; "Otevři" the default button, "Nic" a push button.
    EXPECT_TRUE(UpHatched(p));
    EXPECT_TRUE(DownHatched(p));
    EXPECT_EQ(At(p, X + 155, Y + 70), Black);
    EXPECT_EQ(At(p, X + 175, Y + 140), Black);
    EXPECT_EQ(At(p, X + 19, Y + 175), Black);  // the default button's outer rim
    EXPECT_EQ(At(p, X + 109, Y + 175), LightGray);
    EXPECT_EQ(At(p, X + 110, Y + 175), Black);
    EXPECT_EQ(At(p, X + 110, Y + 165), LightGray);  // a push button's cut corner
    EXPECT_TRUE(CursorShown);
    EXPECT_EQ(name, "kept");
}

struct Choice {
    const char* name;
    int files;
    std::string script;
    bool accepted;
    int entry;  // the chosen entry when accepted
};

std::vector<Choice> Choices() {
    const std::string w = "\nwait 300\n";
    return {
        {"EnterTakesTheFirst", 3, "key enter", true, 1},
        {"OtevriTakesTheFirst", 3, ClickOpen, true, 1},
        {"ClickedRow", 3, ClickRow(3) + w + "key enter", true, 3},
        {"ClickedRowThenOtevri", 5, ClickRow(2) + w + ClickOpen, true, 2},
        {"EmptyRowSelectsNothing", 3, ClickRow(5) + w + "key enter", true, 1},
        {"NinthBandSelectsNothing", 12, ClickRow(2) + w + "click left 280 284" + w + "key enter", true, 2},
        {"LineBetweenRowsSelectsNeither", 5, "click left 280 219" + w + "key enter", true, 1},
        {"RimOfTheListSelectsNothing", 5, "click left 234 214" + w + "key enter", true, 1},
        {"ArrowKeysDoNothing", 5, "key code 0\nkey code 80\nkey 2\nkey enter", true, 1},
        {"DownSelectsTheNewLast", 9, ClickDown + w + "key enter", true, 9},
        {"DownThenUpSelectsTheFirst", 9, ClickDown + w + ClickUp + w + "key enter", true, 1},
        {"FirstRowAfterScrolling", 10, ClickDown + w + ClickRow(1) + w + "key enter", true, 2},
        {"EighthRowAfterScrolling", 10, ClickDown + w + ClickDown + w + ClickRow(1) + w + ClickRow(8) + w + "key enter",
         true, 10},
        {"UpAtTheTopDoesNothing", 9, ClickRow(4) + w + ClickUp + w + "key enter", true, 4},
        {"DownWithEightDoesNothing", 8, ClickRow(4) + w + ClickDown + w + "key enter", true, 4},
        {"Esc", 3, ClickRow(2) + w + "key esc", false, 0},
        {"Nic", 3, ClickRow(2) + w + ClickNic, false, 0},
    };
}

TEST(OpenDialogChoice, ClicksKeysAndScrolling) {
    for (const Choice& c : Choices()) {
        SCOPED_TRACE(c.name);
        TestDirectory dir;
        MakeDesignFiles(c.files);
        const std::vector<std::string> files = ListDesignFiles();
        HeadlessSession session("pace 200\nwait 200\n" + c.script);
        PaintPattern();
        const Pixels before = CopyScreen();
        std::string name = "kept";
        bool accepted = !c.accepted;
        EXPECT_FALSE(StillOpen([&] { accepted = OpenDesignDialog(ListDesignFiles(), name); }));
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(name, c.accepted ? files[static_cast<std::size_t>(c.entry - 1)] : "kept");
        EXPECT_EQ(CopyScreen(), before) << "the screen under the dialog comes back";
        EXPECT_FALSE(CursorShown);
    }
}

// Keys typed before the dialog opens are dropped: an Enter or Esc waiting in the buffer
// neither chooses nor cancels, nor closes the message shown when there is no file.
TEST(OpenDialogKeys, KeysTypedBeforeItOpensAreDropped) {
    for (int files : {3, 0}) {
        SCOPED_TRACE(files);
        TestDirectory dir;
        MakeDesignFiles(files);
        HeadlessSession session("wait 300");
        for (uint8_t key : {KeyEnter, KeyEsc, KeyEnter}) PushKey(key);
        std::string name = "kept";
        EXPECT_TRUE(StillOpen([&] { OpenDesignDialog(ListDesignFiles(), name); }));
        EXPECT_EQ(name, "kept");
    }
}

// The button that closes the dialog looks pressed for 100 ms before the screen under it
// comes back, after a key as after a click: the dialog as it stood, with the pressed
// look drawn over that button and nothing else changed. Without a file "Nic" looks
// pressed once the message has been answered and has gone, 100 ms after the answer.
TEST(OpenDialogClose, TheButtonThatClosesItLooksPressed) {
    struct Case {
        const char* name;
        int files;
        std::string input;
        int pressedAt;  // ms after the input
        long buttonX;   // the pressed button's left edge; the other one stays raised
        long otherX;
    } cases[] = {
        {"Enter", 3, "key enter", 60, X + 20, X + 110},
        {"Otevri", 3, ClickOpen, 60, X + 20, X + 110},
        {"Esc", 3, "key esc", 60, X + 110, X + 20},
        {"Nic", 3, ClickNic, 60, X + 110, X + 20},
        {"NicAfterTheMessage", 0, "key enter", 160, X + 110, X + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDirectory dir;
        MakeDesignFiles(c.files);
        Pixels before;
        {
            HeadlessSession session("pace 50\nsnap open\n" + c.input + "\npace " + std::to_string(c.pressedAt) +
                                        "\nsnap pressed\npace 100\nsnap closed\nwait 300",
                                    dir.Options());
            PaintPattern();
            before = CopyScreen();
            std::string name;
            EXPECT_FALSE(StillOpen([&] {
                OpenDesignDialog(ListDesignFiles(), name);
                Delay(200);  // for the snapshot after it
            }));
        }
        const Pixels open = ReadShot(dir.Path() / "open.png"), pressed = ReadShot(dir.Path() / "pressed.png");
        EXPECT_EQ(At(pressed, c.buttonX + 1, Y + 166), DarkGray);
        EXPECT_EQ(At(pressed, c.buttonX + 69, Y + 184), White);
        EXPECT_NE(At(pressed, c.otherX + 1, Y + 166), DarkGray);
        HeadlessSession scratch;
        std::memcpy(Screen().pixels, open.data(), open.size());
        PressedLook(static_cast<uint16_t>(c.buttonX), static_cast<uint16_t>(Y + 165), 70);
        if (c.files > 0) EXPECT_TRUE(SameScreen(pressed, Screen()));
        else EXPECT_EQ(Differences(pressed, Screen(), X, Y + 155, X + 200, Y + 200), 0) << "the row of buttons";
        EXPECT_TRUE(SameScreen(ReadShot(dir.Path() / "closed.png"), before)) << "gone 100 ms after";
    }
}

// The list after a scroll is the one before moved up a row; the looks of both buttons
// change with it.
TEST(OpenDialogScroll, NineFilesShowTwoToNineAfterOneClickDown) {
    TestDirectory dir;
    MakeDesignFiles(9);
    HeadlessSession session("wait 300\nsnap first\n" + ClickDown + "\nwait 300\nsnap down\n" + ClickUp +
                                "\nwait 300\nsnap up\n",
                            dir.Options());
    std::string name;
    EXPECT_TRUE(StillOpen([&] { OpenDesignDialog(ListDesignFiles(), name); }));
    const Pixels first = ReadShot(dir.Path() / "first.png"), down = ReadShot(dir.Path() / "down.png"),
                 up = ReadShot(dir.Path() / "up.png");
    EXPECT_TRUE(UpHatched(first));
    EXPECT_FALSE(DownHatched(first));
    EXPECT_EQ(BarRow(first), 1);
    EXPECT_FALSE(UpHatched(down));
    EXPECT_TRUE(DownHatched(down));
    EXPECT_EQ(BarRow(down), 8);
    // Rows 2-7 after the click hold what rows 3-8 held before: entries 3 to 8.
    int moved = 0;
    for (long y = Y + 70; y < Y + 130; ++y)
        for (long x = X + 15; x <= X + 135; ++x) moved += At(down, x, y) != At(first, x, y + 10);
    EXPECT_EQ(moved, 0);
    EXPECT_GT(Differences(first, down, X + 15, Y + 70, X + 135, Y + 130), 0);
    EXPECT_EQ(Differences(up, first, X, Y, X + 200, Y + 200), 0) << "back as it opened";
}

TEST(OpenDialogScroll, TwentyOfMoreFilesAndTwelveClicksDownReachTheLast) {
    TestDirectory dir;
    MakeDesignFiles(25);
    const std::vector<std::string> files = ListDesignFiles();
    std::string script = "pace 200\n";
    for (int i = 0; i < 13; ++i) script += ClickDown + "\n";  // the thirteenth does nothing
    script += "wait 300\nsnap last\nkey enter";
    std::string name;
    {
        HeadlessSession session(script, dir.Options());
        EXPECT_FALSE(StillOpen([&] { OpenDesignDialog(ListDesignFiles(), name); }));
    }
    EXPECT_EQ(name, files[19]);
    const Pixels last = ReadShot(dir.Path() / "last.png");
    EXPECT_TRUE(DownHatched(last));
    EXPECT_FALSE(UpHatched(last));
    EXPECT_EQ(BarRow(last), 8);
}

TEST(OpenDialogEmpty, NoDesignFileShowsItsMessageAndGivesFalse) {
    TestDirectory dir;
    WriteBytes("notes.txt", {});
    Pixels before;
    std::string name = "kept";
    bool accepted = true;
    {
        HeadlessSession session("wait 300\nsnap box\nkey enter", dir.Options());
        PaintPattern();
        before = CopyScreen();
        EXPECT_FALSE(StillOpen([&] { accepted = OpenDesignDialog(ListDesignFiles(), name); }));
        EXPECT_EQ(CopyScreen(), before);
        EXPECT_FALSE(CursorShown);
    }
    EXPECT_FALSE(accepted);
    EXPECT_EQ(name, "kept");
    const Pixels box = ReadShot(dir.Path() / "box.png");
    EXPECT_TRUE(ShowsBox(box, "Chyba"_cp, "Na disku není uložen žádný soubor s návrhem."_cp));
    // The dialog stands behind the box.
    EXPECT_EQ(At(box, X + 3, Y + 3), Blue);
    EXPECT_EQ(At(box, X + 14, Y + 190), LightGray);
}

TEST(OpenDialogLayout, LongNamesStayInsideTheirBar) {
    TestDirectory dir;
    WriteBytes(std::string(200, 'W') + ".rzv", {});
    HeadlessSession session("wait 50");
    ClearDevice();
    std::string name;
    EXPECT_TRUE(StillOpen([&] { OpenDesignDialog(ListDesignFiles(), name); }));
    const Pixels p = CopyScreen();
    EXPECT_EQ(Differences(p, Pixels(p.size(), White), X + 128, Y + 60, X + 135, Y + 150), 0) << "white beside the bar";
    EXPECT_GT(Differences(p, Pixels(p.size(), Blue), X + 17, Y + 62, X + 127, Y + 72), 20) << "the name shows";
}

// A selected entry made of any file-name character, or of the widest and deepest mixed,
// is whole on its bar: every pixel of its text white on the blue bar, which covers rows
// y + 2 to y + 12 of the text. The same name in the row below, black on the white list,
// keeps clear of it.
TEST(OpenDialogLayout, EverySelectedNameIsWholeOnItsBar) {
    std::vector<std::string> names = {"Wg_pWqjy", "mWMwjgpq"};
    for (int c = 0; c < 256; ++c)
        if (FieldAccepts(FieldKind::FileName, static_cast<uint8_t>(c))) names.emplace_back(8, static_cast<char>(c));
    for (const std::string& entry : names) {
        HeadlessSession session("wait 50");
        ClearDevice();
        std::string name;
        const std::vector<std::string> list = {entry, entry};
        EXPECT_TRUE(StillOpen([&] { OpenDesignDialog(list, name); }));
        int inkOnBar = 0, belowTouching = 0;
        std::set<std::pair<long, long>> first;
        FontDrawText(SmallFont, 4, X + 20, Y + 60, entry, [&](long x, long y) {
            first.insert({x, y});
            EXPECT_TRUE(x >= X + 17 && x <= X + 127 && y >= Y + 62 && y <= Y + 72) << entry << " at " << x << "," << y;
        });
        for (long y = Y + 62; y <= Y + 72; ++y)
            for (long x = X + 17; x <= X + 127; ++x) {
                const bool ink = first.count({x, y}) > 0;
                EXPECT_EQ(GetPixel(x, y), ink ? White : Blue) << entry << " at " << x << "," << y;
                inkOnBar += ink;
            }
        EXPECT_EQ(inkOnBar, static_cast<int>(first.size())) << entry;
        FontDrawText(SmallFont, 4, X + 20, Y + 70, entry, [&](long x, long y) {
            EXPECT_EQ(GetPixel(x, y), Black) << entry << " below, at " << x << "," << y;
            for (long dy = -1; dy <= 1; ++dy)
                for (long dx = -1; dx <= 1; ++dx) belowTouching += first.count({x + dx, y + dy}) > 0;
        });
        EXPECT_EQ(belowTouching, 0) << entry;
    }
}

TEST(OpenDialogPictures, NamesWithUnderscoresAndDescendersAsKept) {
    HeadlessSession session("wait 50");
    ClearDevice();
    std::string name;
    const std::vector<std::string> list = {"pokus_g", "Wg_pWqjy", "plan_2", "jpqy_gj", "ABCDEFGH", "mWMwjgpq"};
    EXPECT_TRUE(StillOpen([&] { OpenDesignDialog(list, name); }));
    EXPECT_TRUE(MatchesReference("ui/open-dialog-names"));
}

// The dialog's screen with the names, the first under the bar, the second on row 2.
Pixels DialogShowing(const std::vector<std::string>& names) {
    HeadlessSession session("wait 50");
    ClearDevice();
    std::string name;
    EXPECT_TRUE(StillOpen([&] { OpenDesignDialog(names, name); }));
    return CopyScreen();
}

// The same dialog with empty names, and the expected texts written into its rows as a
// row is written.
Pixels DialogWithRowTexts(std::string_view first, std::string_view second) {
    HeadlessSession session("wait 50");
    ClearDevice();
    std::string name;
    const std::vector<std::string> blank = {"", ""};
    EXPECT_TRUE(StillOpen([&] { OpenDesignDialog(blank, name); }));
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(White);
    OutTextXY(X + 20, Y + 60, first);
    SetColor(Black);
    OutTextXY(X + 20, Y + 70, second);
    return CopyScreen();
}

TEST(OpenDialogNames, Utf8NamesShowInTheProgramsLetters) {
    const struct {
        const char* why;
        std::string name;
        std::string shown;
    } cases[] = {
        {"czech", "kuchyň", std::string("kuchyň"_cp)},
        {"missing letters", "日本", "??"},
        {"not utf-8", "ab\xFF\xFE", "ab??"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Pixels underBar = DialogShowing({c.name, "x"}), onRow = DialogShowing({"x", c.name});
        EXPECT_EQ(underBar, DialogWithRowTexts(c.shown, "x"));
        EXPECT_EQ(onRow, DialogWithRowTexts("x", c.shown));
    }
}

}  // namespace
}  // namespace zar
