// The one loop that runs every pop-up menu: the item under the pointer raised, choices by
// a left click, the chosen row shown pressed, unavailable items left alone, and the keys
// and presses that came before it. Tested on a menu of its own; the program's menus are
// tested with the editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "platform/keyboard.h"
#include "render/icons.h"
#include "script/headless_session.h"
#include "ui/menu_item.h"
#include "ui/modal_fixture.h"

namespace zar {
namespace {

using namespace test;

bool Never(int) { return false; }

// Rows 100 x 20 at 5, 25 and 45 of a 110 x 90 face, as the wall menu has them, and a
// fourth at 65 that is never available.
constexpr MenuItem Rows[] = {
    Item(IconDoor, 10, 7, "První"_cp, 35, 7, {5, 5, 100, 20}, 1),
    Item(IconWindow, 10, 28, "Druhá"_cp, 35, 27, {5, 25, 100, 20}, 2),
    Item(IconCancel, 10, 46, "Třetí"_cp, 35, 47, {5, 45, 100, 20}, 3),
    Item(IconCancel, 10, 66, "Nikdy"_cp, 35, 67, {5, 65, 100, 20}, 4, Never, {5, 65, 100, 20}),
};

int OpenMenu() { return RunMenu(100, 100, {110, 90, Rows}); }

std::string Input(const std::string& script) { return "pace 50\n" + script + "\nwait 300"; }

std::string Click(const char* button, long x, long y) {
    return std::string("click ") + button + " " + std::to_string(x) + " " + std::to_string(y);
}

// A click that jumps the pointer from one raised item to another chooses the second.
TEST(MenuRunner, AClickThatJumpsFromARaisedItemChoosesWhereItLands) {
    for (int from = 1; from <= 3; ++from)
        for (int to = 1; to <= 3; ++to) {
            if (from == to) continue;
            HeadlessSession session(Input("move 160 " + std::to_string(100 + 20 * from - 5) + "\n" +
                                          Click("left", 160, 100 + 20 * to - 5)));
            int code = -1;
            EXPECT_FALSE(StillOpen([&] { code = OpenMenu(); })) << from << " to " << to;
            EXPECT_EQ(code, to) << from << " to " << to;
        }
}

TEST(MenuRunner, ItemBordersBelongToTheItems) {
    // Closed rectangles: the corners of the first row choose it, one pixel beyond does
    // not; a border two rows share is the upper one's.
    struct Case {
        long x, y;
        int code;
    } cases[] = {{105, 105, 1}, {205, 124, 1}, {206, 115, 0}, {104, 115, 0}, {105, 145, 2}, {150, 146, 3},
                 {150, 170, 0}, {150, 186, 0}, {150, 165, 3}};
    for (const Case& c : cases) {
        HeadlessSession session(Input(Click("left", c.x, c.y) + "\n" + Click("right", 10, 10)));
        EXPECT_EQ(OpenMenu(), c.code) << c.x << " " << c.y;
    }
}

TEST(MenuRunner, ARightClickOverAnAvailableItemDoesNotClose) {
    HeadlessSession session(Input("move 150 115\n" + Click("right", 150, 115)));
    EXPECT_TRUE(StillOpen([] { OpenMenu(); }));
}

TEST(MenuRunner, ALeftPressFromBeforeTheMenuNeverChooses) {
    HeadlessSession session("pace 50\n" + Click("left", 150, 115));
    Delay(90);
    session.Queue(Input("move 300 300\nmove 150 115\nmove 150 117\n" + Click("right", 10, 10)));
    EXPECT_EQ(OpenMenu(), 0);
}

TEST(MenuRunner, TheMenuLeavesTheKeyboardAlone) {
    HeadlessSession session(Input("type ab\n" + Click("left", 150, 115)));
    PushKey('x');
    EXPECT_EQ(OpenMenu(), 1);
    EXPECT_EQ(ReadKey(), 'x');
    EXPECT_EQ(ReadKey(), 'a');
}

TEST(MenuRunner, TheItemUnderThePointerIsRaisedAndLoweredWhenLeft) {
    std::filesystem::remove_all(SnapDir());
    HeadlessSession session(Input("snap face\nmove 150 115\nsnap first\nmove 150 135\nsnap second\nmove 300 300\n"
                                  "snap away\n" + Click("right", 10, 10)),
                            SnapOptions());
    EXPECT_EQ(OpenMenu(), 0);
    Pixels face = ReadSnap("face"), first = ReadSnap("first"), second = ReadSnap("second"), away = ReadSnap("away");
    EXPECT_EQ(At(face, 105, 105), LightGray);
    EXPECT_EQ(At(first, 105, 105), White);
    EXPECT_EQ(At(first, 205, 125), DarkGray);
    EXPECT_EQ(At(first, 105, 125), DarkGray);
    EXPECT_EQ(At(first, 105, 135), LightGray);
    EXPECT_EQ(At(second, 105, 115), LightGray) << "lowered";
    EXPECT_EQ(At(second, 105, 125), White);
    EXPECT_EQ(At(second, 205, 145), DarkGray);
    EXPECT_EQ(Differences(face, first, 0, 0, 639, 479), 2 * 101 + 2 * 21 - 4) << "only the rim of the item";
    EXPECT_TRUE(away == face) << "no raised item left behind";
}

// The menu's face with the pointer away from it.
Pixels FaceOf(const MenuTable& menu) {
    HeadlessSession session("move 5 5");
    EXPECT_TRUE(StillOpen([&] { RunMenu(100, 100, menu); }));
    return CopyScreen();
}

TEST(MenuRunner, UnavailableItemsAreHatchedAndNeverRaisedOrChosen) {
    MenuItem available[] = {Rows[0], Rows[1], Rows[2], Rows[3]};
    available[3].available = nullptr;
    const Pixels plain = FaceOf({110, 90, available});
    const Pixels hatched = FaceOf({110, 90, Rows});
    int lines = 0, elsewhere = 0;
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x) {
            if (At(plain, x, y) == At(hatched, x, y)) continue;
            const bool inRow = x >= 105 && x <= 205 && y >= 165 && y <= 185;
            if (inRow && At(hatched, x, y) == LightGray) ++lines;
            else ++elsewhere;
        }
    EXPECT_GT(lines, 10);
    EXPECT_EQ(elsewhere, 0);

    std::filesystem::remove_all(SnapDir());
    HeadlessSession session(Input("snap face\nmove 150 175\nsnap over\n" + Click("left", 150, 175)), SnapOptions());
    EXPECT_EQ(OpenMenu(), 0);
    EXPECT_TRUE(ReadSnap("face") == ReadSnap("over")) << "raised";
}

// The chosen row shows sunken for 100 ms before the screen under the menu comes back.
TEST(MenuRunner, TheChosenRowLooksPressedForAHundredMilliseconds) {
    std::filesystem::remove_all(SnapDir());
    std::string script = "pace 50\nmove 150 135\nclick left 150 135\npace 10\n";
    for (int i = 0; i < 30; ++i) script += "snap p" + std::to_string(i) + "\n";
    HeadlessSession session(script + "wait 300", SnapOptions());
    EXPECT_EQ(OpenMenu(), 2);
    int pressed = 0, first = -1;
    Pixels shot;
    for (int i = 0; i < 30; ++i) {
        if (!TryReadSnap("p" + std::to_string(i), shot)) continue;
        bool sunken = At(shot, 105, 125) == DarkGray && At(shot, 205, 145) == White && At(shot, 205, 125) == White;
        if (sunken && first < 0) first = i;
        pressed += sunken;
    }
    EXPECT_GE(first, 0);
    EXPECT_GE(pressed, 9);
    EXPECT_LE(pressed, 11);
}

}  // namespace
}  // namespace zar
