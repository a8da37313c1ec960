// Moving and turning furniture with the mouse: the XOR outline, its colour, the screen
// edges, the quarter turn and Esc's question.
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

// 500 x 400 cm: room at (106, 69), 426 x 341 px, 0.852 px per cm; a 100 x 50 cm piece is
// 85 x 43 px. Grid dots lie at x 191, 276, 362, 447 and y 154, 239, 324; the pieces here
// are placed between the dot rows so that they lie on bare floor.
void Room500() { MakeRoom(500, 400); }

void OnePiece() {
    Room500();
    AddPiece(200, 160, 100, 50, 0);
}

long PointerX() { return MouseDriver().x; }
long PointerY() { return MouseDriver().y; }

TEST(NewPiece, FromTheFloorMenuIsPutDownInTheMiddleOfTheScreen) {
    auto run = RunProgram("key alt+n\ntype 500\nkey tab\ntype 400\nkey enter\nwait 1500\n"
                          "click right 200 300\nclick left 230 315\n"
                          "type 100\nkey tab\ntype 50\nkey enter\nwait 1500\nsnap placed\n");
    ASSERT_EQ(TheDesign.furniture.count, 1);
    const PlanItem& p = TheDesign.furniture[1];
    EXPECT_EQ(p.WidthCm, 100);
    EXPECT_EQ(p.HeightCm, 50);
    EXPECT_EQ(p.OffsetXCm, 0);
    EXPECT_EQ(p.WidthPx, 85);
    EXPECT_EQ(p.HeightPx, 43);
    EXPECT_EQ(p.Left, 277);  // (639 - 85) div 2
    EXPECT_EQ(p.Top, 218);   // (479 - 43) div 2
    EXPECT_EQ(p.Name.Str(), "Objekt 1");
    EXPECT_EQ(p.StateCode, 0);
    EXPECT_EQ(PointerX(), 277 + 42);
    EXPECT_EQ(PointerY(), 218 + 21);
    Framebuffer shot = run.Shot("placed");
    EXPECT_EQ(FrameMisses(shot, {277, 218, 85, 43}, LightGreen), 0);
    EXPECT_GT(Count(shot, 279, 220, 286, 227, LightGreen), 4);  // the number 1
}

TEST(Drag, OutlineFollowsTheMouseInGreenAndThePieceIsPutDownWhereReleased) {
    auto run = RunOnPlan(OnePiece, "move 240 180\ndown left\nmove 290 200\nsnap drag\nup left\nwait 400\nsnap dropped\n");
    Framebuffer drag = run.Shot("drag"), dropped = run.Shot("dropped");
    EXPECT_EQ(FrameMisses(drag, {250, 180, 85, 43}, LightGreen), 0);  // over bare floor
    EXPECT_EQ(Count(drag, 251, 181, 334, 222, LightGreen), 0);  // an outline only, no number
    EXPECT_EQ(Count(drag, 200, 160, 249, 179, LightGreen), 0);  // erased from its old place
    ASSERT_EQ(TheDesign.furniture.count, 1);
    EXPECT_EQ(TheDesign.furniture[1].Left, 250);
    EXPECT_EQ(TheDesign.furniture[1].Top, 180);
    EXPECT_EQ(PieceMisses(dropped, 1, LightGreen), 0);
    EXPECT_EQ(PointerX(), 250 + 42);
    EXPECT_EQ(PointerY(), 180 + 21);
}

// Keys other than Esc are read and dropped while a piece is dragged: no question, and
// none of them reaches the event loop after the drop, where F1 would open the help page
// and Alt+N the new room dialog.
TEST(Drag, OtherKeysAreDroppedWhileDragging) {
    const std::string grab = "move 240 180\ndown left\nmove 270 190\n";
    // The loop reads a key a turn, 150 ms apart: the wait gives it time for all of them.
    const std::string drop = "move 290 200\nsnap going\nup left\nwait 1500\nsnap dropped\n";
    const ProgramRun plain = RunOnPlan(OnePiece, grab + drop);
    const Pixels going = ReadShot(plain.dir / "going.png"), dropped = ReadShot(plain.dir / "dropped.png");
    const ProgramRun typed =
        RunOnPlan(OnePiece, grab + "key f1\nkey alt+n\ntype a\nkey enter\nkey space\n" + drop);
    EXPECT_TRUE(SameScreen(ReadShot(typed.dir / "going.png"), going));
    EXPECT_TRUE(SameScreen(ReadShot(typed.dir / "dropped.png"), dropped));
    ASSERT_EQ(TheDesign.furniture.count, 1);
    EXPECT_EQ(TheDesign.furniture[1].Left, 250);
    EXPECT_EQ(TheDesign.furniture[1].Top, 180);
    EXPECT_EQ(typed.exitCode, 3);
}

// Released over a forbidden place the outline stays red and keeps following the mouse
// with no button held; the piece goes down the moment it reaches a valid place.
struct Forbidden {
    const char* name;
    void (*setup)();
    uint8_t state;
    int x, y;  // where the pointer takes the piece: Left = x - 40, Top = y - 20
};

void PrintTo(const Forbidden& c, std::ostream* os) { *os << c.name; }

void WithSecondPiece() { AddPiece(350, 260, 100, 50, 0); }
void WithOpenDoor() { AddDoor(Half::TopLeft, 100, 200, 1); }  // swing square (276, 69, 85, 85)
void Nothing() {}

class RedOutline : public testing::TestWithParam<Forbidden> {};

TEST_P(RedOutline, KeepsThePieceUpUntilItReachesAValidPlace) {
    const Forbidden& c = GetParam();
    auto run = RunOnPlan(
        [&] {
            Room500();
            AddPiece(200, 160, 100, 50, c.state);
            c.setup();
        },
        "move 240 180\ndown left\nmove " + std::to_string(c.x) + " " + std::to_string(c.y) +
            "\nsnap red\nup left\nwait 1000\nsnap released\nmove 240 280\nwait 400\nsnap dropped\n");
    Framebuffer before = run.Shot("before"), red = run.Shot("red"), released = run.Shot("released");
    const Box target{c.x - 40, c.y - 20, 85, 43};
    EXPECT_EQ(OutlineMisses(red, before, target, LightRed), 0);
    EXPECT_TRUE(SameScreen(red, released));
    EXPECT_EQ(TheDesign.furniture[1].Left, 200);
    EXPECT_EQ(TheDesign.furniture[1].Top, 260);
    EXPECT_EQ(PieceMisses(run.Shot("dropped"), 1, LightGreen), 0);
}

INSTANTIATE_TEST_SUITE_P(Places, RedOutline,
                         testing::Values(Forbidden{"AcrossTheTopWall", Nothing, 0, 340, 70},
                                         Forbidden{"OverAnotherPiece", WithSecondPiece, 0, 420, 300},
                                         Forbidden{"OnTheMeasuringArea", Nothing, 0, 70, 450},
                                         Forbidden{"OnTheHelpIcon", Nothing, 0, 590, 450},
                                         Forbidden{"LiftedIntoAnOpenDoorsSwing", WithOpenDoor, 10, 340, 120}),
                         test::CaseName());

TEST(Drag, LiftedPieceGoesDownOverAnother) {
    auto run = RunOnPlan(
        [] {
            OnePiece();
            TheDesign.furniture[1].StateCode = 10;
            WithSecondPiece();
        },
        "move 240 180\ndown left\nmove 420 300\nup left\nwait 400\n");
    EXPECT_EQ(TheDesign.furniture[1].Left, 380);
    EXPECT_EQ(TheDesign.furniture[1].Top, 280);
    EXPECT_EQ(PointerX(), 380 + 42);
}

// A step that would push the piece over a screen edge is dropped for that axis only.
struct EdgeStep {
    const char* name;
    int x, y;  // the pointer's target from (240, 180), the piece at (200, 160)
    int left, top;
};

void PrintTo(const EdgeStep& c, std::ostream* os) { *os << c.name; }

class ScreenEdge : public testing::TestWithParam<EdgeStep> {};

TEST_P(ScreenEdge, DropsTheAxisThatWouldLeaveTheScreen) {
    const EdgeStep& c = GetParam();
    RunOnPlan(OnePiece, "move 240 180\ndown left\nmove " + std::to_string(c.x) + " " + std::to_string(c.y) +
                            "\nup left\nwait 400\n");
    EXPECT_EQ(TheDesign.furniture[1].Left, c.left);
    EXPECT_EQ(TheDesign.furniture[1].Top, c.top);
}

INSTANTIATE_TEST_SUITE_P(Steps, ScreenEdge,
                         testing::Values(EdgeStep{"PastTheLeftEdge", 0, 210, 200, 190},
                                         EdgeStep{"ToTheLeftEdge", 40, 180, 0, 160},
                                         EdgeStep{"ToTheRightEdge", 594, 180, 554, 160},
                                         EdgeStep{"PastTheRightEdge", 595, 190, 200, 170},
                                         EdgeStep{"ToTheTopEdge", 240, 20, 200, 0},
                                         EdgeStep{"PastTheTopEdge", 250, 19, 210, 160},
                                         EdgeStep{"ToTheBottomEdge", 240, 456, 200, 436},
                                         EdgeStep{"PastTheBottomEdge", 250, 457, 210, 160}),
                         test::CaseName());

TEST(Rotate, RightPressTurnsThePieceAboutItsCornerAndRelaysItsName) {
    auto run = RunOnPlan(
        [] {
            Room500();
            AddPiece(200, 160, 100, 50, 2, Cp("Pracovní stůl"));
        },
        "snap named\nmove 240 180\ndown left\ndown right\nup right\nsnap turning\nup left\nwait 400\nsnap turned\n"
        "down left\ndown right\nup right\nup left\nwait 400\nsnap back\n");
    EXPECT_EQ(FrameMisses(run.Shot("turning"), {200, 160, 43, 85}, LightGreen), 0);
    // Turned to 43 px wide the name no longer fits: only the number is drawn.
    Framebuffer turned = run.Shot("turned");
    EXPECT_EQ(FrameMisses(turned, {200, 160, 43, 85}, LightGreen), 0);
    EXPECT_GT(Count(turned, 202, 162, 209, 169, LightGreen), 4);
    EXPECT_EQ(Count(turned, 201, 170, 242, 244, LightGreen), 0);
    // Turned back it shows the name again.
    const PlanItem& p = TheDesign.furniture[1];
    EXPECT_EQ(p.WidthPx, 85);
    EXPECT_EQ(p.HeightPx, 43);
    EXPECT_EQ(p.WidthCm, 100);
    EXPECT_EQ(p.HeightCm, 50);
    EXPECT_EQ(p.StateCode, 2);
    Framebuffer named = run.Shot("named"), back = run.Shot("back");
    EXPECT_EQ(PieceMisses(back, 1, LightGreen), 0);
    EXPECT_GT(Count(back, 201, 170, 284, 202, LightGreen), 20);
    for (long y = 160; y <= 203; ++y)
        for (long x = 200; x <= 285; ++x) ASSERT_EQ(back.pixels[y][x], named.pixels[y][x]) << x << "," << y;
}

TEST(Rotate, TurnKeepsTheLiftedStateAndTheHeldPiecesHalfTurnedSizes) {
    RunOnPlan(
        [] {
            Room500();
            AddPiece(200, 160, 100, 50, 12, Cp("Pracovní stůl"));
        },
        "move 240 180\ndown left\ndown right\nup right\nup left\nwait 400\n");
    const PlanItem& p = TheDesign.furniture[1];
    EXPECT_EQ(p.WidthPx, 43);
    EXPECT_EQ(p.HeightPx, 85);
    EXPECT_EQ(p.WidthCm, 50);
    EXPECT_EQ(p.HeightCm, 100);
    EXPECT_EQ(p.StateCode, 11);
}

// At 0.5 px per cm a 200 x 80 cm piece is 100 x 40 px; turned it must end above MaxY.
struct TurnAt {
    int top;
    bool turns;
};

void PrintTo(const TurnAt& c, std::ostream* os) { *os << "top " << c.top << (c.turns ? ": turns" : ": stays"); }

class RotateFit : public testing::TestWithParam<TurnAt> {};

TEST_P(RotateFit, TurnsOnlyWhenTheTurnedPieceEndsStrictlyAboveTheBottom) {
    const TurnAt& c = GetParam();
    RunOnPlan(
        [&] {
            MakeRoom(852, 400);
            AddPiece(200, static_cast<uint16_t>(c.top), 200, 80, 0);
        },
        "move 250 " + std::to_string(c.top + 20) + "\ndown left\ndown right\nup right\nup left\nwait 400\n");
    const PlanItem& p = TheDesign.furniture[1];
    EXPECT_EQ(p.WidthPx, c.turns ? 40 : 100);
    EXPECT_EQ(p.HeightPx, c.turns ? 100 : 40);
    EXPECT_EQ(p.WidthCm, c.turns ? 80 : 200);
    EXPECT_EQ(p.Left, 200);
    EXPECT_EQ(p.Top, c.top);
    EXPECT_EQ(p.StateCode, 0);  // never named: stays unlaid
}

INSTANTIATE_TEST_SUITE_P(Tops, RotateFit, testing::Values(TurnAt{378, true}, TurnAt{379, false}, TurnAt{419, false}),
                         [](const auto& info) { return "Top" + std::to_string(info.param.top); });

// At 0.5 px per cm an 80 x 200 cm piece is 40 x 100 px, above a room only 50 px deep;
// turned it must end left of MaxX, strictly.
struct TurnBeside {
    int left;
    bool turns;
};

void PrintTo(const TurnBeside& c, std::ostream* os) { *os << "left " << c.left << (c.turns ? ": turns" : ": stays"); }

class RotateFitAcross : public testing::TestWithParam<TurnBeside> {};

TEST_P(RotateFitAcross, TurnsOnlyWhenTheTurnedPieceEndsStrictlyLeftOfTheRightEdge) {
    const TurnBeside& c = GetParam();
    RunOnPlan(
        [&] {
            MakeRoom(852, 100);
            AddPiece(static_cast<uint16_t>(c.left), 60, 80, 200, 0);
        },
        "move " + std::to_string(c.left + 20) + " 100\ndown left\ndown right\nup right\nup left\nwait 400\n");
    const PlanItem& p = TheDesign.furniture[1];
    EXPECT_EQ(p.WidthPx, c.turns ? 100 : 40);
    EXPECT_EQ(p.HeightCm, c.turns ? 80 : 200);
    EXPECT_EQ(p.Left, c.left);
    EXPECT_EQ(p.Top, 60);
}

INSTANTIATE_TEST_SUITE_P(Lefts, RotateFitAcross, testing::Values(TurnBeside{538, true}, TurnBeside{539, false}),
                         [](const auto& info) { return "Left" + std::to_string(info.param.left); });

// A turn lays out the name again only for the label modes 1 and 2; 100 x 50 cm turned
// is 43 x 85 px, room enough for "A".
struct TurnLabel {
    uint8_t state, turned;
};

void PrintTo(const TurnLabel& c, std::ostream* os) { *os << "state " << int(c.state) << " turns to " << int(c.turned); }

class RotateLabel : public testing::TestWithParam<TurnLabel> {};

TEST_P(RotateLabel, RelaysOnlyLaidOutLabels) {
    const TurnLabel& c = GetParam();
    RunOnPlan(
        [&] {
            Room500();
            AddPiece(200, 160, 100, 50, c.state, "A");
        },
        "move 240 180\ndown left\ndown right\nup right\nup left\nwait 400\n");
    EXPECT_EQ(TheDesign.furniture[1].WidthPx, 43);
    EXPECT_EQ(TheDesign.furniture[1].StateCode, c.turned);
}

INSTANTIATE_TEST_SUITE_P(States, RotateLabel,
                         testing::Values(TurnLabel{0, 0}, TurnLabel{1, 2}, TurnLabel{11, 12}, TurnLabel{5, 5},
                                         TurnLabel{19, 19}),
                         [](const auto& info) { return "State" + std::to_string(info.param.state); });

// Three named pieces: A (150, 160), B (300, 160), C (150, 260).
void ThreePieces() {
    Room500();
    AddPiece(150, 160, 100, 50, 2, "A");
    AddPiece(300, 160, 100, 50, 2, "B");
    AddPiece(150, 260, 100, 50, 2, "C");
}

struct EscCase {
    const char* name;
    int grabX, grabY;
    const char* names;  // what is left, in number order
    int pointerX, pointerY;
};

void PrintTo(const EscCase& c, std::ostream* os) { *os << c.name; }

class EscYes : public testing::TestWithParam<EscCase> {};

TEST_P(EscYes, AsksEvenWithoutConfirmationsAndDeletesWithRenumbering) {
    const EscCase& c = GetParam();
    auto run = RunOnPlan(ThreePieces, "move " + std::to_string(c.grabX) + " " + std::to_string(c.grabY) +
                                          "\ndown left\nkey esc\nwait 600\nsnap question\nkey enter\nwait 600\n"
                                          "up left\nwait 400\nsnap after\n",
                         false);
    EXPECT_TRUE(ShowsBox(run.Shot("question"), "Potvrzení"_cp, "Opravdu smazat tento objekt ?"_cp, true));
    ItemList& list = TheDesign.furniture;
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list[1].Name.Str() + list[2].Name.Str(), c.names);
    EXPECT_EQ(PointerX(), c.pointerX);
    EXPECT_EQ(PointerY(), c.pointerY);
    Framebuffer after = run.Shot("after");
    EXPECT_EQ(PieceMisses(after, 1, LightGreen), 0);
    EXPECT_EQ(PieceMisses(after, 2, LightGreen), 0);
    // The deleted piece's place is bare floor again.
    EXPECT_EQ(Count(after, c.grabX - 40, c.grabY - 20, c.grabX + 45, c.grabY + 23, LightGreen), 0);
}

INSTANTIATE_TEST_SUITE_P(Pieces, EscYes,
                         testing::Values(EscCase{"First", 190, 180, "BC", 342, 181},
                                         EscCase{"Last", 190, 280, "AB", 192, 281}),
                         test::CaseName());

TEST(EscNo, ContinuesTheDrag) {
    auto run = RunOnPlan(ThreePieces, "move 190 180\ndown left\nkey esc\nwait 600\nkey esc\nwait 600\nsnap going\n"
                                      "move 190 230\nup left\nwait 400\n");
    ItemList& list = TheDesign.furniture;
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list[1].Name.Str(), "A");
    EXPECT_EQ(list[1].Left, 150);
    EXPECT_EQ(list[1].Top, 210);
    // The box has gone and the outline is still there.
    Framebuffer going = run.Shot("going");
    EXPECT_EQ(FrameMisses(going, {150, 160, 85, 43}, LightGreen), 0);
}

}  // namespace
}  // namespace zar
