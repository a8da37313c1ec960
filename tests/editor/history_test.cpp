// Undo and redo, end to end: for every kind of change, the screen and the saved file
// after Ctrl+Z and Ctrl+Y are those of the same design reached by hand and redrawn
// whole; cancelled and refused commands add no step; a new room and an opened design
// forget the history; without a step the keys do nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "editor/history.h"
#include "editor/plan_run.h"
#include "files/file_fixture.h"
#include "model/design.h"
#include "model/scaling.h"
#include "support/cases.h"

namespace zar {
namespace {

using namespace zar::test;

// The rows of the menus that open on piece 1, door 1 and window 1.
const std::string PieceMenu = "click right 220 140\n";
const std::string Copy = "click left 250 155\n";
const std::string Rename = "click left 250 175\n";
const std::string LiftOrPutDown = "click left 250 195\n";
const std::string DeletePiece = "click left 250 215\n";
const std::string LockOrUnlock = "click left 250 235\n";
const std::string PieceNothing = "click left 250 255\n";
const std::string DoorMenu = "click right 450 64\n";
const std::string OpenFirst = "click left 470 75\n";
const std::string CloseDoor = "click left 470 115\n";
const std::string DeleteDoor = "click left 470 135\n";
const std::string DoorNothing = "click left 470 155\n";
const std::string WindowMenu = "click right 190 415\n";
const std::string DeleteWindow = "click left 220 400\n";
const std::string WindowNothing = "click left 220 424\n";
// "Nový objekt" from the floor menu, "Nové dveře" from the menu of the left wall.
const std::string NewPieceMenu = "click right 300 300\nclick left 330 310\n";
const std::string NewDoorMenu = "click right 101 150\nclick left 130 160\n";

const std::string UndoKey = "key code 26\n";
const std::string RedoKey = "key code 25\n";

// The whole screen drawn again from the design, by going to the help page and back.
const std::string RedrawnByHand = "key f1\nclick left 530 460\n";

std::string Snap(const std::string& name) { return "snap " + name + "\n"; }
// A dialog reads a key only while its caret is off, one key in 200 ms: the wait lets it
// take them all before the next action.
std::string Sizes(int first, int second) {
    return "type " + std::to_string(first) + "\nkey tab\ntype " + std::to_string(second) + "\nkey enter\nwait 1000\n";
}
std::string SaveAs(const std::string& name) { return "key alt+j\ntype " + name + "\nkey enter\nwait 2000\n"; }

// A 500 x 400 cm room: piece 1 (100 x 60 cm, 85 x 51 px) put down in the middle and
// dragged to (177, 114); door 1 in the right half of the top wall (413 to 490); window 1
// in the left half of the bottom wall (140 to 242).
const std::string Furnished = "key alt+n\n" + Sizes(500, 400) +
                              "click right 300 200\nclick left 330 210\n" + Sizes(100, 60) +
                              "move 300 230\ndown left\nmove 200 130\nup left\n"
                              "click right 400 64\nclick left 430 75\n" + Sizes(90, 50) +
                              "click right 300 415\nclick left 330 444\n" + Sizes(120, 40);
// The same design saved and opened again, so that its history starts there.
const std::string Opened = Furnished + SaveAs("plan") + "key alt+o\nkey enter\nwait 300\n";

// What a run left: its snapshots and design files by name, read before the next run of
// the same test takes the directory over.
struct Outcome {
    std::map<std::string, Pixels> shots;
    std::map<std::string, Bytes> files;

    ScreenView Shot(const std::string& name) const {
        static const Pixels none = Pixels(std::size_t{ScreenWidth} * ScreenHeight, 0xFF);  // no colour drawn
        auto it = shots.find(name);
        EXPECT_NE(it, shots.end()) << name;
        return it == shots.end() ? none : it->second;
    }
    Bytes Saved(const std::string& name) const {
        auto it = files.find(name);
        EXPECT_NE(it, files.end()) << name;
        return it == files.end() ? Bytes{} : it->second;
    }
};

Outcome RunKeeping(const std::string& script) {
    const ProgramRun run = RunProgram(script);
    Outcome out;
    for (const auto& entry : std::filesystem::directory_iterator(run.dir)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".png") {
            out.shots[name] = ReadShot(entry.path());
        } else if (entry.path().extension() == ".rzv") {
            out.files[name] = ReadBytes(entry.path());
        }
    }
    return out;
}

struct Change {
    const char* name;
    std::string prepare;  // brings the set-up design to where the change can be made
    std::string change;
};

const Change Changes[] = {
    {"NewPiece", "", NewPieceMenu + Sizes(80, 50)},
    {"NewDoor", "", NewDoorMenu + Sizes(60, 30)},
    {"NewWindow", "", "click right 537 300\nclick left 560 330\n" + Sizes(80, 20)},
    {"Move", "", "move 220 140\ndown left\nmove 320 240\nmove 330 260\nup left\n"},
    {"TurnWhileDragging", "", "move 220 140\ndown left\nclick right 220 140\nup left\n"},
    {"MoveAndTurn", "", "move 220 140\ndown left\nmove 320 240\nclick right 320 240\nmove 300 250\nup left\n"},
    {"Lock", "", PieceMenu + LockOrUnlock},
    {"Unlock", PieceMenu + LockOrUnlock, PieceMenu + LockOrUnlock},
    {"Lift", "", PieceMenu + LiftOrPutDown},
    {"PutDown", PieceMenu + LiftOrPutDown, PieceMenu + LiftOrPutDown},
    {"Copy", "", PieceMenu + Copy + "move 400 300\n"},
    {"Rename", "", PieceMenu + Rename + "type Stůl\nkey enter\nwait 2000\n"},
    {"DeletePiece", "", PieceMenu + DeletePiece},
    {"DeleteWhileDragging", "", "move 220 140\ndown left\nkey esc\nkey enter\nup left\n"},
    {"OpenDoor", "", DoorMenu + OpenFirst},
    {"CloseDoor", DoorMenu + OpenFirst, DoorMenu + CloseDoor},
    {"DeleteDoor", "", DoorMenu + DeleteDoor},
    {"DeleteWindow", "", WindowMenu + DeleteWindow},
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class UndoOf : public testing::TestWithParam<Change> {};

// By hand: the design before the change and after it, each redrawn whole and saved.
// With the keys: the change undone and made again, each shown and saved, with a save
// before the change that the undone design matches byte for byte.
TEST_P(UndoOf, ShowsAndSavesTheDesignAsReachedByHand) {
    const Change& c = GetParam();
    auto hand = RunKeeping(Furnished + c.prepare + RedrawnByHand + Snap("before") + SaveAs("before") + c.change +
                           RedrawnByHand + Snap("after") + SaveAs("after"));
    auto keys = RunKeeping(Furnished + c.prepare + SaveAs("base") + c.change + UndoKey + Snap("undone") +
                           SaveAs("undone") + RedoKey + Snap("redone") + SaveAs("redone"));

    ASSERT_NE(hand.Saved("before"), hand.Saved("after")) << "the change changed nothing";
    EXPECT_EQ(Differences(keys.Shot("undone"), hand.Shot("before")), 0);
    EXPECT_EQ(Differences(keys.Shot("redone"), hand.Shot("after")), 0);
    EXPECT_EQ(keys.Saved("base"), hand.Saved("before"));
    EXPECT_EQ(keys.Saved("undone"), hand.Saved("before"));
    EXPECT_EQ(keys.Saved("redone"), hand.Saved("after"));
}

INSTANTIATE_TEST_SUITE_P(Changes, UndoOf, testing::ValuesIn(Changes),
                         test::CaseName());

struct NoChange {
    const char* name;
    std::string script;
};

const NoChange NoChanges[] = {
    {"FloorMenuDismissed", "click right 300 300\nclick left 50 50\n"},
    {"FloorMenuNothing", "click right 300 300\nclick left 330 330\n"},
    {"NewPieceCancelled", NewPieceMenu + "key esc\n"},
    {"NewPieceTooSmall", NewPieceMenu + Sizes(5, 50) + "key enter\n"},
    {"NewPieceTooLarge", NewPieceMenu + Sizes(600, 50) + "key enter\n"},
    {"ClickOnAPiece", "click left 220 140\n"},
    {"TurnedTwiceWhileDragging", "move 220 140\ndown left\nclick right 220 140\nclick right 220 140\nup left\n"},
    {"PieceMenuNothing", PieceMenu + PieceNothing},
    {"PieceMenuDismissed", PieceMenu + "click left 50 50\n"},
    {"RenameCancelled", PieceMenu + Rename + "type Stůl\nkey esc\nwait 1500\n"},
    {"DoorMenuNothing", DoorMenu + DoorNothing},
    {"WindowMenuNothing", WindowMenu + WindowNothing},
    {"WallMenuNothing", "click right 101 150\nclick left 130 200\n"},
    {"NewDoorCancelled", NewDoorMenu + "key esc\n"},
    {"NewDoorTooLong", NewDoorMenu + Sizes(390, 30) + "key enter\n"},
    {"Help", RedrawnByHand},
    {"Measure", "key alt+m\nclick left 200 200\nclick left 300 300\nclick left 300 300\n"},
    {"Save", SaveAs("plan") + "key alt+u\n"},
    {"SaveAs", SaveAs("plan")},
    {"Print", "key alt+t\nkey esc\n"},
    {"NewRoomCancelled", "key alt+n\nkey esc\n"},
    {"OpenWithoutFiles", "key alt+o\nkey enter\n"},
    {"MainMenuNothing", "key f10\nclick left 510 464\n"},
    {"ScanCode26", "key code 0\nkey code 26\n"},
};

void PrintTo(const NoChange& c, std::ostream* os) { *os << c.name; }

class NoStepFor : public testing::TestWithParam<NoChange> {};

// Door 1 opened, then the command: Ctrl+Z must close the door again, which it would not
// if the command had added a step of its own.
TEST_P(NoStepFor, ACommandThatChangedNothing) {
    const NoChange& c = GetParam();
    auto hand = RunKeeping(Furnished + RedrawnByHand + Snap("before") + SaveAs("before"));
    auto keys = RunKeeping(Furnished + DoorMenu + OpenFirst + c.script + "wait 300\n" + UndoKey + Snap("undone") +
                           SaveAs("undone"));
    EXPECT_EQ(Differences(keys.Shot("undone"), hand.Shot("before")), 0);
    EXPECT_EQ(keys.Saved("undone"), hand.Saved("before"));
}

INSTANTIATE_TEST_SUITE_P(Commands, NoStepFor, testing::ValuesIn(NoChanges),
                         test::CaseName());

// Three changes undone one by one back to the opened design, where the history starts,
// and made again in order.
TEST(History, UndoesAndRedoesSeveralStepsInOrder) {
    const std::string lock = PieceMenu + LockOrUnlock, open = DoorMenu + OpenFirst,
                      window = WindowMenu + DeleteWindow;
    auto hand = RunKeeping(Opened + RedrawnByHand + Snap("s0") + lock + RedrawnByHand + Snap("s1") + open +
                           RedrawnByHand + Snap("s2") + window + RedrawnByHand + Snap("s3"));
    auto keys = RunKeeping(Opened + lock + open + window + UndoKey + Snap("u2") + UndoKey + Snap("u1") + UndoKey +
                           Snap("u0") + UndoKey + Snap("u0again") + RedoKey + Snap("r1") + RedoKey + Snap("r2") + RedoKey +
                           Snap("r3") + RedoKey + Snap("r3again"));
    for (auto [a, b] : {std::pair{"s0", "s1"}, {"s1", "s2"}, {"s2", "s3"}})
        ASSERT_NE(Differences(hand.Shot(a), hand.Shot(b)), 0) << a << " " << b;
    const std::pair<const char*, const char*> same[] = {{"u2", "s2"}, {"u1", "s1"}, {"u0", "s0"}, {"u0again", "s0"},
                                                        {"r1", "s1"}, {"r2", "s2"}, {"r3", "s3"}, {"r3again", "s3"}};
    for (auto [shot, expected] : same) EXPECT_EQ(Differences(keys.Shot(shot), hand.Shot(expected)), 0) << shot;
}

TEST(History, ANewChangeAfterAnUndoDropsTheStepsToRedo) {
    const std::string lock = PieceMenu + LockOrUnlock, open = DoorMenu + OpenFirst;
    auto hand = RunKeeping(Opened + RedrawnByHand + Snap("setup") + lock + RedrawnByHand + Snap("locked"));
    auto keys = RunKeeping(Opened + open + UndoKey + lock + RedoKey + "wait 300\n" + RedrawnByHand + Snap("redo") + UndoKey +
                           Snap("undo") + UndoKey + Snap("undoAgain"));
    EXPECT_EQ(Differences(keys.Shot("redo"), hand.Shot("locked")), 0);
    EXPECT_EQ(Differences(keys.Shot("undo"), hand.Shot("setup")), 0);
    EXPECT_EQ(Differences(keys.Shot("undoAgain"), hand.Shot("setup")), 0);
}

// After a new room or an opened design there is nothing to undo: the screen stays as
// the command left it. A new room refused for its size keeps the history.
TEST(History, ANewRoomAndAnOpenedDesignStartAFreshHistory) {
    const std::string open = DoorMenu + OpenFirst;
    const std::string newRoom = "key alt+n\n" + Sizes(300, 200);
    auto fresh = RunKeeping(Furnished + open + newRoom + Snap("new") + UndoKey + Snap("newUndo") + RedoKey + Snap("newRedo"));
    EXPECT_EQ(Differences(fresh.Shot("new"), fresh.Shot("newUndo")), 0);
    EXPECT_EQ(Differences(fresh.Shot("new"), fresh.Shot("newRedo")), 0);

    auto opened = RunKeeping(Furnished + SaveAs("plan") + open + "key alt+o\nkey enter\nwait 300\n" + Snap("opened") +
                             UndoKey + Snap("openedUndo"));
    EXPECT_EQ(Differences(opened.Shot("opened"), opened.Shot("openedUndo")), 0);

    auto refused = RunKeeping(Furnished + RedrawnByHand + Snap("setup") + open +
                              "key alt+n\n" + Sizes(0, 200) + "key enter\n" + UndoKey + Snap("undo"));
    EXPECT_EQ(Differences(refused.Shot("setup"), refused.Shot("undo")), 0);
}

// Without a step the keys are ordinary characters: nothing is drawn, not even the
// menu icon, painted over here.
TEST(History, WithoutAStepTheKeysDrawNothing) {
    auto run = RunLoopOn("snap before\n" + UndoKey + RedoKey + "wait 300\nsnap after\n", false, [] {
        DrawToolbar();
        SetFillStyle(SolidFill, Yellow);
        Bar(609, 449, 624, 464);
    });
    EXPECT_EQ(Differences(run.Shot("before"), run.Shot("after")), 0);
    EXPECT_EQ(run.exitCode, 3);
}

// The history keeps the latest UndoDepth steps; undoing past them does nothing.
TEST(History, KeepsTheLatestStepsUpToItsDepth) {
    HeadlessSession session;
    SetUpRoom(500, 400);
    TheDesign.room.RoomExists = true;
    TheDesign.furniture.count = 1;
    PlanItem& piece = TheDesign.furniture[1];
    piece.WidthPx = 40, piece.HeightPx = 30, piece.Top = 200;
    const int first = 150, changes = UndoDepth + 20;
    for (int i = 0; i <= changes; ++i) {
        WatchForChange();
        piece.Left = static_cast<uint16_t>(first + i);
        KeepChange();
    }
    int undone = 0;
    while (Undo()) ++undone;
    EXPECT_EQ(undone, UndoDepth);
    EXPECT_EQ(piece.Left, first + changes - UndoDepth);
    int redone = 0;
    while (Redo()) ++redone;
    EXPECT_EQ(redone, UndoDepth);
    EXPECT_EQ(piece.Left, first + changes);
}

// Only the items in use count: a change to a free slot is no step.
TEST(History, SlotsAboveTheCountAreNoChange) {
    HeadlessSession session;
    SetUpRoom(500, 400);
    TheDesign.room.RoomExists = true;
    WatchForChange();
    TheDesign.doors[5].Left = 77;
    KeepChange();
    EXPECT_FALSE(Undo());
}

}  // namespace
}  // namespace zar
