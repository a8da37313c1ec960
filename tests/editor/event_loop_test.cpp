// The event loop's dispatch: the menu icon around the command keys, the left button's
// tests in order with locked pieces let through, the right button's targets, both
// buttons pressed in one turn, and the cursor shown again after every turn.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/plan_run.h"
#include "model/design.h"
#include "platform/mouse_driver.h"
#include "render/fixtures.h"
#include "render/icons.h"
#include "support/cases.h"

namespace zar {
namespace {

using namespace zar::test;

constexpr int MenuIconX = 609, MenuIconY = 449;

bool IconScribbled(const Framebuffer& fb) {
    return Count(fb, MenuIconX, MenuIconY, MenuIconX + 15, MenuIconY + 15, Yellow) == 256;
}

// The loop on the toolbar alone, with the menu icon painted over in Yellow first so that
// a redrawn icon shows.
ProgramRun RunOnScribbledIcon(const std::string& script) {
    return RunLoopOn(script, false, [] {
        DrawToolbar();
        SetFillStyle(SolidFill, Yellow);
        Bar(MenuIconX, MenuIconY, MenuIconX + 15, MenuIconY + 15);
    });
}

// ';' is the scan code of F1. After a 0 it opens the help page; a 0 read at the very
// end of one run must not make the next run's first key an extended one.
TEST(ExtendedKey, APrefixReadAtTheEndOfARunIsForgottenByTheNext) {
    const std::string semicolon = "snap before\nkey ;\nwait 600\nsnap after\n";
    auto prefixed = RunProgram("key code 0\n" + semicolon);
    EXPECT_FALSE(SameScreen(prefixed.Shot("before"), prefixed.Shot("after"))) << "F1 opened help";

    EXPECT_EQ(RunProgram("key code 0\nwait 600\n").exitCode, 3);
    auto next = RunProgram(semicolon);
    EXPECT_TRUE(SameScreen(next.Shot("before"), next.Shot("after")));
    EXPECT_EQ(next.exitCode, 3);
}

struct KeyIcon {
    const char* name;
    const char* keys;
    bool redrawn;  // IconMenu is drawn after the key; otherwise the icon is untouched
};

void PrintTo(const KeyIcon& c, std::ostream* os) { *os << c.name; }

class KeyWithoutCommand : public testing::TestWithParam<KeyIcon> {};

TEST_P(KeyWithoutCommand, RedrawsTheMenuIconOnlyForExtendedKeysOtherThanAltM) {
    const KeyIcon& c = GetParam();
    auto run = RunOnScribbledIcon(std::string(c.keys) + "\nwait 600\nsnap after\n");
    Framebuffer after = run.Shot("after");
    if (c.redrawn) {
        EXPECT_TRUE(ShowsIcon(after, MenuIconX, MenuIconY, IconMenu));
    } else {
        EXPECT_TRUE(IconScribbled(after));
    }
    EXPECT_TRUE(CursorShown);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyWithoutCommand,
                         testing::Values(KeyIcon{"AltTWithoutARoom", "key alt+t", true},
                                         KeyIcon{"UnboundAltA", "key alt+a", true},
                                         KeyIcon{"F9", "key f9", true},
                                         KeyIcon{"ZeroScanCode", "key code 0\nkey code 0", true},
                                         KeyIcon{"AltMWithoutARoom", "key alt+m", false},
                                         KeyIcon{"OrdinaryKeys", "type abc\nkey esc\nkey enter", false}),
                         test::CaseName());

struct MenuKey {
    const char* name;
    const char* key;
    const char* close;  // what ends the command's box, dialog or menu
};

void PrintTo(const MenuKey& c, std::ostream* os) { *os << c.name; }

class MenuCommandKey : public testing::TestWithParam<MenuKey> {};

TEST_P(MenuCommandKey, ShowsTheActiveMenuIconWhileItsCommandRuns) {
    const MenuKey& c = GetParam();
    auto run = RunOnScribbledIcon(std::string("key ") + c.key + "\nwait 600\nsnap during\n" + c.close +
                                  "\nwait 600\nsnap after\n");
    EXPECT_TRUE(ShowsIcon(run.Shot("during"), MenuIconX, MenuIconY, IconMenuActive));
    EXPECT_TRUE(ShowsIcon(run.Shot("after"), MenuIconX, MenuIconY, IconMenu));
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(CursorShown);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuCommandKey,
                         testing::Values(MenuKey{"F10", "f10", "click right 300 300"},
                                         MenuKey{"AltN", "alt+n", "key esc"},
                                         MenuKey{"AltO", "alt+o", "key enter"},
                                         MenuKey{"AltU", "alt+u", "key enter"},
                                         MenuKey{"AltJ", "alt+j", "key enter"},
                                         MenuKey{"AltK", "alt+k", "key esc"}),
                         test::CaseName());

// The icon squares take clicks on (x, y) .. (x + 20, y + 20), ends included.
struct IconClick {
    const char* name;
    int x, y;
    bool opens;
};

void PrintTo(const IconClick& c, std::ostream* os) { *os << c.name; }

class HelpIconClick : public testing::TestWithParam<IconClick> {};

TEST_P(HelpIconClick, OpensTheHelpPageInsideTheSquareOnly) {
    const IconClick& c = GetParam();
    auto run = RunOnPlan([] { MakeRoom(500, 400); },
                         "click left " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nwait 600\nsnap during\n"
                         "click left 530 460\nwait 600\nsnap after\n");
    Framebuffer before = run.Shot("before"), during = run.Shot("during"), after = run.Shot("after");
    EXPECT_EQ(!SameScreen(before, during), c.opens);
    EXPECT_TRUE(SameScreen(before, after));
    EXPECT_TRUE(CursorShown);
}

INSTANTIATE_TEST_SUITE_P(Corners, HelpIconClick,
                         testing::Values(IconClick{"TopLeft", 579, 449, true}, IconClick{"BottomRight", 599, 469, true},
                                         IconClick{"LeftOfIt", 578, 460, false},
                                         IconClick{"RightOfIt", 600, 460, false},
                                         IconClick{"BelowIt", 590, 470, false}),
                         test::CaseName());

class MeasureIconClick : public testing::TestWithParam<IconClick> {};

TEST_P(MeasureIconClick, StartsTheToolInsideTheSquareOnly) {
    const IconClick& c = GetParam();
    auto run = RunOnPlan([] { MakeRoom(500, 400); },
                         "click left " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nwait 600\nsnap during\n");
    // The tool's read-out face at (40, MaxY - 70), right of its caption.
    EXPECT_EQ(run.Shot("during").pixels[425][88] == LightGray, c.opens);
}

INSTANTIATE_TEST_SUITE_P(Corners, MeasureIconClick,
                         testing::Values(IconClick{"TopLeft", 20, 449, true}, IconClick{"BottomRight", 40, 469, true},
                                         IconClick{"LeftOfIt", 19, 460, false},
                                         IconClick{"RightOfIt", 41, 460, false},
                                         IconClick{"AboveIt", 30, 448, false}),
                         test::CaseName());

// Three 100 x 50 cm pieces at (200, 160), (210, 170) and (220, 180) all hold (240, 190);
// the left button takes the first unlocked one there.
struct LeftPick {
    const char* name;
    uint8_t states[3];
    int moved;  // 0: none
};

void PrintTo(const LeftPick& c, std::ostream* os) { *os << c.name; }

class LeftButtonPick : public testing::TestWithParam<LeftPick> {};

TEST_P(LeftButtonPick, DragsTheFirstUnlockedPieceUnderThePointer) {
    const LeftPick& c = GetParam();
    RunOnPlan(
        [&] {
            MakeRoom(500, 400);
            for (int i = 0; i < 3; ++i)
                AddPiece(static_cast<uint16_t>(200 + 10 * i), static_cast<uint16_t>(160 + 10 * i), 100, 50,
                         c.states[i]);
        },
        "move 240 190\ndown left\nmove 400 330\nup left\nwait 600\n");
    for (int k = 1; k <= 3; ++k) {
        const PlanItem& p = TheDesign.furniture[k];
        const int shift = k == c.moved ? 160 : 0;
        EXPECT_EQ(p.Left, 200 + 10 * (k - 1) + shift) << k;
        EXPECT_EQ(p.StateCode, c.states[k - 1]) << k;
    }
    EXPECT_TRUE(CursorShown);
}

INSTANTIATE_TEST_SUITE_P(States, LeftButtonPick,
                         testing::Values(LeftPick{"AllFree", {2, 2, 2}, 1},
                                         LeftPick{"FirstLocked", {22, 2, 2}, 2},
                                         LeftPick{"TwoLocked", {22, 20, 2}, 3},
                                         LeftPick{"LockedBetween", {2, 22, 2}, 1},
                                         LeftPick{"LiftedAndLockedThenLifted", {32, 12, 2}, 2},
                                         LeftPick{"AllLocked", {22, 22, 20}, 0}),
                         test::CaseName());

// Which menu a right click opened, by its height: the floor menu is 50 high, the
// furniture menu 210 and the door menu 150.
int MenuHeight(const Framebuffer& fb, int x, int y) {
    int h = 0;
    while (y + h + 1 <= 479 && fb.pixels[y + h + 1][x + 1] != Black) ++h;
    return h;
}

struct RightTarget {
    const char* name;
    int x, y;
    int menuHeight;
};

void PrintTo(const RightTarget& c, std::ostream* os) { *os << c.name; }

class RightButtonTarget : public testing::TestWithParam<RightTarget> {};

// A locked piece at (200, 160), 85 x 43 px; a piece reaching over the top wall from
// (300, 40) onto a closed door at x 276 .. 361 of that wall.
TEST_P(RightButtonTarget, OpensTheMenuOfWhatLiesThereFurnitureFirst) {
    const RightTarget& c = GetParam();
    auto run = RunOnPlan(
        [] {
            MakeRoom(500, 400);
            AddPiece(200, 160, 100, 50, 22);
            AddPiece(300, 40, 50, 50, 0);
            AddDoor(Half::TopLeft, 100, 200);
        },
        "click right " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nwait 600\nsnap menu\n");
    Framebuffer menu = run.Shot("menu");
    EXPECT_EQ(MenuHeight(menu, c.x, c.y), c.menuHeight);
}

INSTANTIATE_TEST_SUITE_P(Points, RightButtonTarget,
                         testing::Values(RightTarget{"InsideALockedPiece", 201, 161, 210},
                                         RightTarget{"OnItsLeftSide", 200, 180, 50},
                                         RightTarget{"OnItsTopSide", 240, 160, 50},
                                         RightTarget{"OnItsRightSide", 285, 180, 50},
                                         RightTarget{"OnItsBottomSide", 240, 203, 50},
                                         RightTarget{"InsideItsBottomRightCorner", 284, 202, 210},
                                         RightTarget{"APieceOverADoor", 320, 64, 210},
                                         RightTarget{"TheDoorBesideIt", 290, 64, 150}),
                         test::CaseName());

// Presses of both buttons before one turn: the left one goes first.
TEST(BothButtons, PressOnAPieceStartsTheDragWhichTakesTheRightPressAsATurn) {
    auto run = RunOnPlan([] {
        MakeRoom(500, 400);
        AddPiece(200, 160, 100, 50, 2);
    },
                         "move 240 180\npace 5\ndown left\ndown right\nup right\nwait 600\nsnap held\nup left\nwait 600\n");
    const PlanItem& p = TheDesign.furniture[1];
    EXPECT_EQ(p.WidthPx, 43);
    EXPECT_EQ(p.HeightPx, 85);
    EXPECT_EQ(p.Left, 200);
    EXPECT_EQ(MenuHeight(run.Shot("held"), 240, 180), 0);  // no menu
    EXPECT_TRUE(CursorShown);
}

// Turns start about 153 ms apart (the wait and three polls), so presses at 400 ms reach
// the turn at about 459 ms and the next turn comes at about 612 ms.
TEST(BothButtons, LeftPressOnNothingLetsTheRightPressActInTheSameTurn) {
    auto run = RunOnPlan([] {
        MakeRoom(500, 400);
        AddPiece(200, 160, 100, 50, 2);
    },
                         "pace 1\nclick left 400 300\nclick right 240 180\nwait 110\nsnap menu\n");
    EXPECT_EQ(MenuHeight(run.Shot("menu"), 240, 180), 210);
}

TEST(BothButtons, RightPressWaitsWhileTheLeftPressRunsItsCommand) {
    auto run = RunOnPlan([] { MakeRoom(500, 400); },
                         "pace 1\nclick left 590 460\nclick right 300 300\npace 400\nsnap help\n"
                         "click left 530 460\nwait 600\nsnap menu\n");
    Framebuffer help = run.Shot("help");
    EXPECT_TRUE(ShowsIcon(help, 10, 10, IconHelp));  // the help page's own icon
    EXPECT_EQ(MenuHeight(help, 300, 300), 0);
    EXPECT_EQ(MenuHeight(run.Shot("menu"), 300, 300), 50);  // then the floor menu
}

}  // namespace
}  // namespace zar
