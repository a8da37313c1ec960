// The window's close button: whatever the editor is doing when it comes (a drag, a box,
// a dialog, a menu), it is kept until the main loop runs again, and there asks the quit
// question exactly as Alt+K does; "Ne" lets the editor go on.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "editor/plan_run.h"
#include "files/file_fixture.h"
#include "model/design.h"
#include "render/fixtures.h"
#include "render/icons.h"
#include "support/cases.h"

namespace zar {
namespace {

using namespace zar::test;

constexpr int MenuIconX = 609, MenuIconY = 449;

bool ShowsQuitQuestion(const Framebuffer& fb) {
    return ShowsBox(fb, "Potvzení"_cp, "Opravdu chcete skončit ?"_cp, true);
}

// A 500 x 400 cm room with a 100 x 50 cm piece at (200, 160) on bare floor.
void PlanWithAPiece() {
    MakeRoom(500, 400);
    AddPiece(200, 160, 100, 50, 0);
    RedrawScreen();
}

void ToolbarOnly() { DrawToolbar(); }

// The close request comes after `before` and 300 ms more, while what `before` opened
// is still open; `after` closes it.
ProgramRun RunClosing(void (*prepare)(), const std::string& before, const std::string& after, const std::string& answer) {
    return RunLoopWith(before + "wait 300\n", true, prepare, [&](HeadlessSession& session) {
        session.QueueCloseRequest();
        session.Queue("wait 300\nsnap during\n" + after + "wait 600\nsnap question\n" + answer + "wait 600\nsnap after\n");
    });
}

struct Modal {
    const char* name;
    void (*prepare)();
    const char* before;  // opens the modal state
    const char* after;   // ends it
};

void PrintTo(const Modal& c, std::ostream* os) { *os << c.name; }

class CloseRequestIn : public testing::TestWithParam<Modal> {};

TEST_P(CloseRequestIn, ReachesTheQuitQuestionOnceBackInTheLoop) {
    const Modal& c = GetParam();
    TestDirectory dir;  // without design files: the open dialog only says so
    auto run = RunClosing(c.prepare, c.before, c.after, "key esc\n");
    EXPECT_EQ(run.exitCode, 3) << "the editor goes on after Ne";
    EXPECT_EQ(run.output, "");
    const bool dragged = std::strcmp(c.name, "Drag") == 0;
    const uint16_t left = TheDesign.furniture[1].Left;
    const Framebuffer during = run.Shot("during"), question = run.Shot("question"), after = run.Shot("after");
    if (std::strcmp(c.name, "Idle") != 0) {
        EXPECT_FALSE(ShowsQuitQuestion(during)) << "the question waits for the loop";
    }
    EXPECT_TRUE(ShowsQuitQuestion(question));
    EXPECT_TRUE(ShowsIcon(question, MenuIconX, MenuIconY, IconMenuActive));
    EXPECT_FALSE(ShowsQuitQuestion(after)) << "asked once";
    EXPECT_TRUE(ShowsIcon(after, MenuIconX, MenuIconY, IconMenu));
    if (dragged) {
        EXPECT_EQ(left, 260) << "the drag ended as the user ended it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, CloseRequestIn,
    testing::Values(Modal{"Idle", ToolbarOnly, "", ""},
                    Modal{"Drag", PlanWithAPiece, "move 240 180\ndown left\nmove 290 200\n", "move 300 210\nup left\n"},
                    Modal{"MessageBox", ToolbarOnly, "key alt+u\nwait 600\n", "key enter\n"},
                    Modal{"SaveNameDialog", PlanWithAPiece, "key alt+j\nwait 600\ntype ab\n", "key esc\n"},
                    Modal{"SizeDialog", ToolbarOnly, "key alt+n\nwait 600\ntype 300\n", "key esc\n"},
                    Modal{"OpenDialog", ToolbarOnly, "key alt+o\nwait 600\n", "key enter\n"},
                    Modal{"MainMenu", ToolbarOnly, "key f10\nwait 600\n", "click left 5 5\n"},
                    Modal{"FloorMenu", PlanWithAPiece, "click right 400 300\nwait 600\n", "click left 5 5\n"},
                    Modal{"HelpScreen", ToolbarOnly, "key f1\nwait 600\n", "click left 535 460\n"}),
    test::CaseName());

// The print view waits on its turns like the main loop: a close request made there
// leaves it at once, and the question comes with no other input, over the editor's
// screen; no turn of either loop would have slept over it in the window.
TEST(CloseRequest, InThePrintViewBringsTheQuestionAtOnce) {
    for (const bool ano : {false, true}) {
        SCOPED_TRACE(ano ? "Ano" : "Ne");
        TestDirectory dir;  // where an Enter taken by the print view would write its picture
        const std::string answer = ano ? "key enter\n" : "key esc\n";
        ProgramRun run = RunLoopWith("key alt+t\nwait 600\nsnap view\n", true, PlanWithAPiece, [&](HeadlessSession& s) {
            s.QueueCloseRequest();
            s.Queue("wait 1000\nsnap question\n" + answer + "wait 600\nsnap after\n");
        });
        EXPECT_EQ(run.exitCode, ano ? 0 : 3);
        EXPECT_EQ(run.heldBack, 0) << "a turn the window would have slept through";
        EXPECT_FALSE(ShowsIcon(run.Shot("view"), MenuIconX, MenuIconY, IconMenu)) << "the print view was not open";
        EXPECT_TRUE(ShowsQuitQuestion(run.Shot("question")));
        EXPECT_TRUE(ShowsIcon(run.Shot("question"), MenuIconX, MenuIconY, IconMenuActive));
        if (!ano) {
            EXPECT_FALSE(ShowsQuitQuestion(run.Shot("after")));
            EXPECT_TRUE(ShowsIcon(run.Shot("after"), MenuIconX, MenuIconY, IconMenu)) << "back in the editor";
        }
    }
}

// The same question, the same icon: nothing tells the two apart.
TEST(CloseRequest, AsksExactlyAsTheQuitKeyDoes) {
    const Framebuffer byKey = RunLoop("wait 300\nkey alt+k\nwait 600\nsnap question\n", true).Shot("question");
    const Framebuffer byClose = RunClosing(ToolbarOnly, "", "", "").Shot("question");
    EXPECT_TRUE(SameScreen(byKey, byClose));
}

TEST(CloseRequest, AnsweredAnoEndsTheProgram) {
    auto run = RunClosing(PlanWithAPiece, "move 240 180\ndown left\nmove 290 200\n", "up left\n", "key enter\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "Zar v1.40 (b116)\nZAR - navrh rozmisteni nabytku v mistnosti\n");
}

// A close request made while the quit question stands open is answered by it.
TEST(CloseRequest, WhileTheQuitQuestionIsOpenIsAnsweredByIt) {
    auto run = RunLoopWith("wait 300\nsnap before\nkey alt+k\nwait 600\n", true, ToolbarOnly, [](HeadlessSession& session) {
        session.QueueCloseRequest();
        session.Queue("wait 300\nkey esc\nwait 900\nsnap after\n");
    });
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(SameScreen(run.Shot("before"), run.Shot("after")));
}

}  // namespace
}  // namespace zar
