// Work not yet saved, end to end: the title says whether the design differs from its
// file; every completed change, and only a completed one, is in the recovery file until
// the design is saved; the next start offers it back, and Ano gives exactly the design
// that was there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "editor/plan_run.h"
#include "editor/unsaved_work.h"
#include "editor/unsaved_work_fixture.h"
#include "files/design_file.h"
#include "files/file_fixture.h"
#include "files/recovery_file.h"
#include "files/write_calls.h"
#include "model/design.h"

namespace zar {
namespace {

using namespace zar::test;
namespace fs = std::filesystem;

TEST(WindowTitle, NamesTheDesignAndMarksWhatIsNotSaved) {
    StateDirectory dir;
    Editing editor(dir.Options());
    struct Step {
        std::string script;
        const char* title;
    };
    const Step steps[] = {
        {"wait 300\n", "(nový návrh) – ZAR"},
        {RoomInput, "(nový návrh) – ZAR"},
        {PieceInput, "(nový návrh) – ZAR"},
        {SaveAsInput("plan"), "plan.rzv – ZAR"},
        {DragInput, "plan.rzv * – ZAR"},
        {UndoInput, "plan.rzv – ZAR"},  // back to what was saved
        {RedoInput, "plan.rzv * – ZAR"},
        {SaveInput, "plan.rzv – ZAR"},
        {UndoInput, "plan.rzv * – ZAR"},  // no longer what was saved
        {RoomInput, "(nový návrh) – ZAR"},
        {"key alt+o\nwait 300\nkey enter\nwait 600\n", "plan.rzv – ZAR"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.script);
        editor.Step(s.script);
        EXPECT_EQ(editor.Title(), s.title);
    }
}

// The file's name as the directory holds it; a name that is no UTF-8 is shown as far as
// it can be.
TEST(WindowTitle, ShowsTheFileNameAsItIs) {
    for (const std::string name : {"PLAN.RZV", "návrh.rzv", "a\xff.rzv"}) {
        SCOPED_TRACE(name);
        StateDirectory dir;
        WriteBytes(name, FixtureDesignFile());
        HeadlessSession session("wait 300\n", dir.Options(), false);
        StartZar({"-n", name});
        EXPECT_EQ(session.Platform().Title(), (name == "a\xff.rzv" ? std::string("a?.rzv") : name) + " – ZAR");
    }
}

TEST(RecoveryFile, HoldsEveryCompletedChangeUntilTheDesignIsSaved) {
    StateDirectory dir;
    Editing editor(dir.WithState());
    const std::string named = dir.NamedFile("plan.rzv");
    const std::string path = (dir.Path() / "plan.rzv").string();
    struct Step {
        std::string script;
        const char* kept;  // the one recovery file, or none
        bool withPath;
    };
    const Step steps[] = {
        {"wait 300\n", nullptr, false},
        {RoomInput, "unnamed.rzv", false},
        {PieceInput, "unnamed.rzv", false},
        {SaveAsInput("plan"), nullptr, false},
        {DragInput, named.c_str(), true},
        {UndoInput, nullptr, false},  // back to what was saved: nothing unsaved
        {RedoInput, named.c_str(), true},
        {SaveInput, nullptr, false},
        {PieceInput, named.c_str(), true},
        {QuitInput, named.c_str(), true},  // quitting keeps the work for the next start
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.script);
        editor.Step(s.script);
        if (!s.kept) {
            EXPECT_EQ(dir.Kept(), std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(dir.Kept(), std::vector<std::string>{s.kept});
        EXPECT_EQ(ReadBytes(dir.State() / s.kept), WithPath(DesignFileBytes(), s.withPath ? path : ""));
    }
    EXPECT_EQ(editor.ExitCode(), 0);
}

int renames = 0;
int CountedRename(const char* from, const char* to) {
    ++renames;
    return RealWriteCalls().rename(from, to);
}

// A drag is one change, written once it is complete; turns that change nothing write
// nothing.
TEST(RecoveryFile, IsWrittenOnceAChangeAndNeverDuringADrag) {
    StateDirectory dir;
    Editing editor(dir.WithState());
    editor.Step(RoomInput + PieceInput);
    const Bytes before = ReadBytes(dir.State() / "unnamed.rzv");
    renames = 0;
    RealCallsAfterwards reset;
    FileWriteCalls.rename = CountedRename;
    editor.Step(DragStartInput + "move 190 120\nmove 180 110\nwait 3000\n");
    EXPECT_EQ(renames, 0) << "written while the piece was dragged";
    EXPECT_EQ(ReadBytes(dir.State() / "unnamed.rzv"), before);
    editor.Step("up left\nwait 3000\n");
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(ReadBytes(dir.State() / "unnamed.rzv"), DesignFileBytes());
    EXPECT_NE(DesignFileBytes(), before);
    editor.Step("wait 5000\nmove 10 10\nkey x\nwait 5000\n");
    EXPECT_EQ(renames, 1) << "written with nothing changed";
}

// A scripted run without --state reads and writes no state, wherever the environment
// says it is.
TEST(RecoveryFile, ScriptedRunsWithoutAStateFolderKeepNone) {
    StateDirectory dir;
    const fs::path home = dir.Path() / "home";
    setenv("XDG_STATE_HOME", home.c_str(), 1);
    const ProgramRun run = RunProgramIn(NewRun(), RoomInput + PieceInput + QuitInput, {"-n"});
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(fs::exists(home));
}

}  // namespace
}  // namespace zar
