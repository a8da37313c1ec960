// The floor and furniture menus' commands: new piece with its size checks, copy, rename,
// lift and put down, delete, lock, and the full list.
#include <gtest/gtest.h>

#include "editor/plan_run.h"
#include "model/design.h"
#include "platform/mouse_driver.h"
#include "render/fixtures.h"
#include "support/cases.h"
#include "support/pixels.h"

namespace zar {
namespace {

using namespace zar::test;

// 500 x 400 cm: room at (106, 69), 426 x 341 px; a 100 x 50 cm piece is 85 x 43 px. The
// pieces lie between the grid dots' rows (y 154, 239, 324), on bare floor.
void OnePiece(uint8_t state) {
    MakeRoom(500, 400);
    AddPiece(200, 160, 100, 50, state, Cp("Skříň"));
}

// A right click at (240, 180) opens the furniture menu there; its rows are 20 high from
// y + 5, so row r (from 1) is chosen with a click at y + 15 + 20 (r - 1).
std::string MenuRow(int row, int x = 240, int y = 180) {
    return "click right " + std::to_string(x) + " " + std::to_string(y) + "\nwait 400\nclick left " +
           std::to_string(x + 30) + " " + std::to_string(y + 15 + 20 * (row - 1)) + "\nwait 400\n";
}

std::string Num(long v) { return std::to_string(v); }

struct MenuColour {
    uint8_t state;
    uint8_t normal;
};

void PrintTo(const MenuColour& c, std::ostream* os) { *os << "state " << int(c.state); }

std::string StateName(uint8_t state) { return "State" + std::to_string(state); }

class FurnitureMenuOpen : public testing::TestWithParam<MenuColour> {};

TEST_P(FurnitureMenuOpen, ShowsThePieceInLightCyanAndNicPutsItsColourBack) {
    const MenuColour& c = GetParam();
    auto run = RunOnPlan([&] { OnePiece(c.state); }, "click right 240 180\nwait 600\nsnap menu\nclick left 270 295\nwait 600\nsnap after\n");
    Framebuffer menu = run.Shot("menu"), before = run.Shot("before"), after = run.Shot("after");
    // The parts of the piece left of the menu: its left side and its top up to the menu.
    EXPECT_EQ(FrameMisses(menu, {200, 160, 0, 43}, LightCyan), 0);
    EXPECT_EQ(FrameMisses(menu, {200, 160, 39, 0}, LightCyan), 0);
    EXPECT_EQ(menu.pixels[180][240], White);  // the menu's lit corner
    EXPECT_TRUE(SameScreen(before, after));
    EXPECT_EQ(TheDesign.furniture[1].StateCode, c.state);
    EXPECT_EQ(PieceMisses(after, 1, c.normal), 0);
}

INSTANTIATE_TEST_SUITE_P(States, FurnitureMenuOpen,
                         testing::Values(MenuColour{2, LightGreen}, MenuColour{22, Blue}),
                         [](const auto& info) { return StateName(info.param.state); });

// A copy starts on its source, so it is red there (over the cyan source the XOR shows
// LightGray) until it is moved clear; it is never locked.
struct CopyCase {
    uint8_t state, copyState;
    bool dropsOnTop;  // a lifted copy may lie on its source
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << "state " << int(c.state); }

class Copy : public testing::TestWithParam<CopyCase> {};

TEST_P(Copy, StartsOnItsSourceAndIsDroppedWhenMovedClear) {
    const CopyCase& c = GetParam();
    auto run = RunOnPlan([&] { OnePiece(c.state); },
                         MenuRow(1) + "snap copying\nmove 280 195\nsnap nudged\nmove 420 195\nwait 400\nsnap after\n");
    ItemList& list = TheDesign.furniture;
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list[2].Name.Str(), Cp("Skříň"));
    EXPECT_EQ(list[2].StateCode, c.copyState);
    EXPECT_EQ(list[2].WidthCm, 100);
    EXPECT_EQ(list[2].Left, c.dropsOnTop ? 200 : 350);
    EXPECT_EQ(list[2].Top, 160);
    EXPECT_EQ(list[1].StateCode, c.state);
    EXPECT_EQ(list[1].Left, 200);
    if (!c.dropsOnTop) {
        EXPECT_EQ(FrameMisses(run.Shot("copying"), {200, 161, 0, 41}, LightGray), 0);  // left side
        Framebuffer nudged = run.Shot("nudged");
        EXPECT_EQ(FrameMisses(nudged, {295, 161, 0, 41}, LightRed), 0);  // right side, past the source
        Framebuffer after = run.Shot("after");
        EXPECT_EQ(PieceMisses(after, 2, LightGreen), 0);
        EXPECT_EQ(PieceMisses(after, 1, IsLocked(c.state) ? Blue : LightGreen), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(States, Copy,
                         testing::Values(CopyCase{2, 2, false}, CopyCase{22, 2, false}, CopyCase{12, 12, true},
                                         CopyCase{32, 12, true}),
                         [](const auto& info) { return StateName(info.param.state); });

struct RenameCase {
    const char* name;
    uint16_t widthCm, heightCm;
    uint8_t state;
    const char* typed;
    uint8_t newState;
};

void PrintTo(const RenameCase& c, std::ostream* os) { *os << c.name; }

class Rename : public testing::TestWithParam<RenameCase> {};

TEST_P(Rename, StoresTheNameAndShowsItOnlyWhenItFits) {
    const RenameCase& c = GetParam();
    auto run = RunOnPlan(
        [&] {
            MakeRoom(500, 400);
            AddPiece(200, 160, c.widthCm, c.heightCm, c.state, Cp("Skříň"));
        },
        MenuRow(2, 205, 165) + "wait 400\ntype " + c.typed + "\nwait 400\nkey enter\nwait 5000\nsnap after\n");
    const PlanItem& p = TheDesign.furniture[1];
    EXPECT_EQ(p.Name.Str(), Cp(c.typed));
    EXPECT_EQ(p.StateCode, c.newState);
    // Old name erased, the new one drawn or not, in the piece's own colour.
    EXPECT_EQ(PieceMisses(run.Shot("after"), 1, IsLocked(c.newState) ? Blue : LightGreen), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, Rename,
                         testing::Values(RenameCase{"Fits", 100, 50, 2, "Stůl", 2},
                                         RenameCase{"NeverNamedBefore", 100, 50, 0, "Stůl", 2},
                                         RenameCase{"TooLongForTheWidth", 100, 50, 2, "Velmi dlouhá skříň", 1},
                                         RenameCase{"TooNarrow", 20, 100, 2, "Stůl", 1},
                                         RenameCase{"TooLow", 100, 22, 2, "Stůl", 1},          // 19 px high
                                         RenameCase{"JustHighEnough", 100, 23, 2, "Stůl", 2},  // 20 px
                                         RenameCase{"LockedStaysLocked", 100, 50, 20, "Stůl", 22},
                                         RenameCase{"LiftedStaysLifted", 100, 50, 11, "Stůl", 12}),
                         test::CaseName());

TEST(Rename, CancelKeepsTheNameAndRedrawsThePiece) {
    auto run = RunOnPlan([] { OnePiece(2); }, MenuRow(2) + "wait 400\ntype Stůl\nwait 400\nkey esc\nwait 1000\nsnap after\n");
    EXPECT_EQ(TheDesign.furniture[1].Name.Str(), Cp("Skříň"));
    Framebuffer before = run.Shot("before"), after = run.Shot("after");
    EXPECT_TRUE(SameScreen(before, after));
}

// Lifted, piece 1 goes down over piece 2; put down again it must find a free place.
TEST(Lift, LetsAPieceLieOverAnotherAndPuttingDownDragsItClear) {
    auto run = RunOnPlan(
        [] {
            OnePiece(0);
            AddPiece(350, 160, 100, 50, 0);
        },
        MenuRow(3) + "snap lifted\nmove 240 180\ndown left\nmove 390 180\nup left\nwait 400\nsnap over\n"
                     "click right 380 170\nwait 400\nclick left 410 225\nwait 400\nsnap putdown\n"
                     "move 410 325\nwait 400\nsnap after\n");
    ItemList& list = TheDesign.furniture;
    EXPECT_EQ(list[1].StateCode, 0);
    EXPECT_EQ(list[1].Left, 350);
    EXPECT_EQ(list[1].Top, 260);
    EXPECT_EQ(list[2].Left, 350);
    EXPECT_EQ(list[2].Top, 160);
    Framebuffer lifted = run.Shot("lifted"), before = run.Shot("before");
    EXPECT_TRUE(SameScreen(before, lifted));  // still LightGreen
    // Put down on piece 2 it is red. Erasing it took piece 2's outline too, where the two coincide.
    EXPECT_EQ(FrameMisses(run.Shot("putdown"), {350, 161, 0, 41}, LightRed), 0);
    EXPECT_EQ(PieceMisses(run.Shot("after"), 1, LightGreen), 0);
}

TEST(Lock, MakesThePieceBlueAndDeafToTheLeftButtonUntilUnlocked) {
    auto run = RunOnPlan([] { OnePiece(2); }, MenuRow(5) + "snap locked\nmove 240 180\ndown left\nmove 300 230\n"
                                                           "up left\nwait 400\nsnap pushed\n" +
                                                  MenuRow(5) + "snap unlocked\n");
    EXPECT_EQ(PieceMisses(run.Shot("locked"), 1, Blue), 0);
    Framebuffer locked = run.Shot("locked"), pushed = run.Shot("pushed");
    EXPECT_TRUE(SameScreen(locked, pushed));
    EXPECT_EQ(TheDesign.furniture[1].Left, 200);
    EXPECT_EQ(TheDesign.furniture[1].StateCode, 2);
    EXPECT_EQ(PieceMisses(run.Shot("unlocked"), 1, LightGreen), 0);
}

TEST(Lock, IsNotOfferedOutsideTheRoom) {
    RunOnPlan(
        [] {
            MakeRoom(500, 400);
            AddPiece(200, 430, 100, 50, 0);  // below the room
        },
        "click right 240 440\nwait 400\nclick left 270 255\nwait 400\n");  // menu moved up to end at MaxY
    EXPECT_EQ(TheDesign.furniture[1].StateCode, 0);
}

TEST(Lock, LockedPieceIsNotLiftable) {
    RunOnPlan([] { OnePiece(20); }, MenuRow(3));
    EXPECT_EQ(TheDesign.furniture[1].StateCode, 20);
}

void ThreePieces() {
    MakeRoom(500, 400);
    AddPiece(200, 160, 100, 50, 2, "A");
    AddPiece(350, 160, 100, 50, 22, "B");
    AddPiece(200, 260, 100, 50, 2, "C");
}

struct DeleteCase {
    const char* name;
    bool confirm;
    const char* answer;  // script lines after the menu's choice
    const char* names;   // what is left
    bool shifted;        // the pieces after the deleted one were redrawn
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class Delete : public testing::TestWithParam<DeleteCase> {};

TEST_P(Delete, FromTheMenuAsksOnlyWithConfirmations) {
    const DeleteCase& c = GetParam();
    auto run = RunOnPlan(ThreePieces, MenuRow(4) + "snap asked\n" + c.answer + "wait 600\nsnap after\n", c.confirm);
    ItemList& list = TheDesign.furniture;
    std::string names;
    for (int k = 1; k <= list.count; ++k) names += list[k].Name.Str();
    EXPECT_EQ(names, c.names);
    Framebuffer asked = run.Shot("asked"), after = run.Shot("after");
    EXPECT_EQ(ShowsBox(asked, "Potvrzení"_cp, "Opravdu smazat tento objekt ?"_cp, true), c.confirm);
    // Shifted pieces are LightGreen, the locked one too until the next full redraw.
    for (int k = 1; k <= list.count; ++k)
        EXPECT_EQ(PieceMisses(after, k, !c.shifted && IsLocked(list[k].StateCode) ? Blue : LightGreen), 0) << k;
}

INSTANTIATE_TEST_SUITE_P(Answers, Delete,
                         testing::Values(DeleteCase{"Yes", true, "key enter\n", "BC", true},
                                         DeleteCase{"No", true, "key esc\n", "ABC", false},
                                         DeleteCase{"WithoutConfirmations", false, "", "BC", true}),
                         test::CaseName());

TEST(Delete, NoMovesThePointerToTheLastPiece) {
    RunOnPlan(ThreePieces, MenuRow(4) + "key esc\nwait 600\n", true);
    EXPECT_EQ(MouseDriver().x, 200 + 42);
    EXPECT_EQ(MouseDriver().y, 260 + 21);
}

// A declined delete draws the piece LightGreen whatever its lock, so a locked piece
// shows unlocked until the next full redraw; it stays locked.
TEST(Delete, NoDrawsALockedPieceLightGreen) {
    auto run = RunOnPlan(ThreePieces, MenuRow(4, 390, 180) + "key esc\nwait 600\nsnap after\n", true);
    ItemList& list = TheDesign.furniture;
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list[2].StateCode, 22);
    Framebuffer after = run.Shot("after");
    EXPECT_EQ(PieceMisses(after, 2, LightGreen), 0);
    EXPECT_EQ(PieceMisses(after, 1, LightGreen), 0);
    EXPECT_EQ(PieceMisses(after, 3, LightGreen), 0);
}

// A new piece that cannot be put down at the centre (it lies over B) is dragged as a red
// outline; Esc and "Ano" delete it, and the pointer goes to the last piece left, C.
TEST(NewPiece, DeletedByEscWhileRedMovesThePointerToTheLastPieceLeft) {
    auto run = RunOnPlan(
        [] {
            MakeRoom(500, 400);
            AddPiece(150, 100, 100, 50, 2, "A");
            AddPiece(290, 210, 100, 50, 2, "B");  // under the centre's (277, 218, 85 x 43)
            AddPiece(150, 300, 100, 50, 2, "C");
        },
        "click right 120 100\nwait 400\nclick left 150 115\nwait 400\ntype 100\nkey tab\ntype 50\nkey enter\n"
        "wait 1500\nsnap red\nkey esc\nwait 600\nsnap question\nkey enter\nwait 600\n",
        false);
    EXPECT_EQ(OutlineMisses(run.Shot("red"), run.Shot("before"), {277, 218, 85, 43}, LightRed), 0);
    EXPECT_TRUE(ShowsBox(run.Shot("question"), "Potvrzení"_cp, "Opravdu smazat tento objekt ?"_cp, true));
    ItemList& list = TheDesign.furniture;
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list[3].Name.Str(), "C");
    EXPECT_EQ(MouseDriver().x, 150 + 42);
    EXPECT_EQ(MouseDriver().y, 300 + 21);
}

// The size checks of a new piece. The minimum is PxToCm(9) cm exclusive; the message
// names the first accepted size.
struct SizeCase {
    const char* name;
    uint16_t roomW, roomL;
    int width, length;
    const char* message;  // nullptr: the piece is made
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class NewPieceSize : public testing::TestWithParam<SizeCase> {};

TEST_P(NewPieceSize, IsCheckedAgainstTheMinimumAndTheRoom) {
    const SizeCase& c = GetParam();
    auto run = RunOnPlan([&] { MakeRoom(c.roomW, c.roomL); },
                         "click right 120 100\nwait 400\nclick left 150 115\nwait 400\ntype " + Num(c.width) +
                             "\nkey tab\ntype " + Num(c.length) + "\nkey enter\nwait 1500\nsnap box\nkey enter\nwait 600\nsnap after\n");
    if (c.message) {
        EXPECT_TRUE(ShowsBox(run.Shot("box"), "Chyba"_cp, Cp(c.message)));
        EXPECT_EQ(TheDesign.furniture.count, 0);
        Framebuffer before = run.Shot("before"), after = run.Shot("after");
        EXPECT_TRUE(SameScreen(before, after));
    } else {
        ASSERT_EQ(TheDesign.furniture.count, 1);
        EXPECT_EQ(TheDesign.furniture[1].WidthCm, c.width);
        EXPECT_EQ(TheDesign.furniture[1].HeightCm, c.length);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, NewPieceSize,
    testing::Values(SizeCase{"HalfPixelScaleTooNarrow", 852, 400, 18, 100, "Minimální velikost je 19 cm."},
                    SizeCase{"HalfPixelScaleTooShort", 852, 400, 100, 18, "Minimální velikost je 19 cm."},
                    SizeCase{"HalfPixelScaleSmallest", 852, 400, 19, 100, nullptr},
                    SizeCase{"TooNarrow", 500, 400, 11, 100, "Minimální velikost je 12 cm."},
                    SizeCase{"Smallest", 500, 400, 12, 12, nullptr},
                    SizeCase{"Fits", 400, 300, 350, 250, nullptr},
                    SizeCase{"AsWideAsTheRoom", 400, 300, 400, 250, "Nový nábytek je větší než místnost."},
                    SizeCase{"AsLongAsTheRoom", 400, 300, 350, 300, "Nový nábytek je větší než místnost."},
                    SizeCase{"FitsOnlyTurned", 400, 300, 290, 390, nullptr}),
    test::CaseName());

TEST(NewPiece, TooLargeToBePutDownAtTheCentreWaitsAsARedOutline) {
    auto run = RunOnPlan([] { MakeRoom(400, 300); },
                         "click right 120 100\nwait 400\nclick left 150 115\nwait 400\ntype 290\nkey tab\ntype 390\n"
                         "key enter\nwait 1500\nsnap red\n");
    // Created unturned, 290 wide and 390 long: it reaches over the room's walls.
    const PlanItem& p = TheDesign.furniture[1];
    EXPECT_EQ(p.WidthPx, CmToPx(290));
    EXPECT_EQ(p.HeightPx, CmToPx(390));
    EXPECT_EQ(p.Left, (639 - p.WidthPx) / 2);
    EXPECT_EQ(p.Top, (479 - p.HeightPx) / 2);
    EXPECT_EQ(p.Name.Str(), "Objekt 1");
    Framebuffer red = run.Shot("red");
    EXPECT_EQ(red.pixels[240][p.Left], LightRed);
}

TEST(NewPiece, CancelledSizeDialogMakesNothing) {
    auto run = RunOnPlan([] { MakeRoom(500, 400); },
                         "click right 120 100\nwait 400\nclick left 150 115\nwait 400\ntype 100\nkey esc\nwait 1000\nsnap after\n");
    EXPECT_EQ(TheDesign.furniture.count, 0);
    Framebuffer before = run.Shot("before"), after = run.Shot("after");
    EXPECT_TRUE(SameScreen(before, after));
}

// Thirty 20 x 20 cm pieces (17 x 17 px) in six rows of five.
void FullList() {
    MakeRoom(500, 400);
    for (int i = 0; i < ListCapacity; ++i)
        AddPiece(static_cast<uint16_t>(200 + 40 * (i % 5)), static_cast<uint16_t>(160 + 40 * (i / 5)), 20, 20, 0);
}

constexpr const char* FullMessage = "Více objektů už nelze vytvořit.";

TEST(FullList, RefusesANewPieceBeforeAskingItsSize) {
    auto run = RunOnPlan(FullList, "click right 120 100\nwait 400\nclick left 150 115\nwait 600\nsnap box\n"
                                   "key enter\nwait 600\nsnap after\n");
    EXPECT_TRUE(ShowsBox(run.Shot("box"), "Chyba"_cp, Cp(FullMessage)));
    EXPECT_EQ(TheDesign.furniture.count, ListCapacity);
    Framebuffer before = run.Shot("before"), after = run.Shot("after");
    EXPECT_TRUE(SameScreen(before, after));
}

TEST(FullList, RefusesACopyAndPutsTheSourcesColourBack) {
    auto run = RunOnPlan(FullList, "click right 205 165\nwait 400\nclick left 235 180\nwait 600\nsnap box\n"
                                   "key enter\nwait 600\nsnap after\n");
    EXPECT_TRUE(ShowsBox(run.Shot("box"), "Chyba"_cp, Cp(FullMessage)));
    EXPECT_EQ(TheDesign.furniture.count, ListCapacity);
    Framebuffer before = run.Shot("before"), after = run.Shot("after");
    EXPECT_TRUE(SameScreen(before, after));
}

}  // namespace
}  // namespace zar
