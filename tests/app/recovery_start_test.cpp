// The start after unsaved work was left behind: one question, with the design's name,
// whether to restore it; Ano gives back exactly the design left, unsaved under its own
// name, so that Alt+U writes it back; Ne removes it. Asked with -n too, after the about
// box without it; for the design named on the command line, else for the latest.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/plan_run.h"
#include "editor/unsaved_work_fixture.h"
#include "files/design_file.h"
#include "files/file_fixture.h"
#include "files/recovery_file.h"
#include "gfx/cp852.h"

namespace zar {
namespace {

using namespace zar::test;

const std::string Redrawn = "key f1\nclick left 530 460\n";
const std::string AskedAbout = "Obnovit neuložené změny návrhu plan.rzv ?";

// The first run: a room with a piece saved as "plan", then the piece dragged and the
// program quit. Its snapshots: "saved" before the drag, "left" after it, each drawn
// whole again (going to the help page and back), as a design opened is drawn.
ProgramRun StartAgain(const StateDirectory& dir, const std::vector<std::string>& args, const std::string& script) {
    ProgramRun run;
    run.dir = dir.Path();
    return RunProgramIn(run, script, args, dir.WithState());
}

ProgramRun LeaveUnsavedWork(const StateDirectory& dir) {
    return StartAgain(dir, {"-n"},
                      RoomInput + PieceInput + SaveAsInput("plan") + Redrawn + "snap saved\n" + DragInput + Redrawn +
                          "snap left\n" + QuitInput);
}

// What a start with nothing to restore shows.
Pixels PlainStart() {
    const ProgramRun run = RunProgram("wait 300\nsnap plain\n");
    return ReadShot(run.dir / "plain.png");
}

Bytes DesignPart(Bytes recovery, const std::string& path) {
    recovery.resize(recovery.size() - path.size());
    return recovery;
}

TEST(RestoreAtStart, AQuitWithUnsavedChangesOffersThemAtTheNextStart) {
    struct Case {
        std::vector<std::string> args;
        std::string before;  // what comes before the question
    };
    const Case cases[] = {
        {{"-n"}, ""},
        {{"-n", "plan.rzv"}, ""},
        {{}, "key enter\nwait 600\n"},  // the about box first
        {{"plan"}, "key enter\nwait 600\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        StateDirectory dir;
        const ProgramRun first = LeaveUnsavedWork(dir);
        ASSERT_EQ(first.exitCode, 0);
        const std::string path = (dir.Path() / "plan.rzv").string();
        const Bytes saved = ReadBytes("plan.rzv");
        ASSERT_EQ(dir.Kept(), std::vector<std::string>{dir.NamedFile("plan.rzv")});
        const Bytes left = DesignPart(ReadBytes(dir.State() / dir.NamedFile("plan.rzv")), path);
        ASSERT_NE(left, saved);

        const ProgramRun next = StartAgain(dir, c.args,
                                           "wait 300\n" + c.before + "snap question\nkey enter\nwait 600\nsnap restored\n" +
                                               SaveInput);
        EXPECT_TRUE(ShowsBox(next.Shot("question"), "Potvrzení"_cp, Utf8ToCp852(AskedAbout), true));
        EXPECT_TRUE(SameScreen(next.Shot("restored"), first.Shot("left")));
        EXPECT_EQ(ReadBytes("plan.rzv"), left) << "Alt+U writes the restored design back under its name";
        EXPECT_EQ(dir.Kept(), std::vector<std::string>{}) << "saved: nothing left to restore";
    }
}

TEST(RestoreAtStart, NeRemovesTheWorkAndTheDesignOpensFromItsFile) {
    StateDirectory dir;
    const ProgramRun first = LeaveUnsavedWork(dir);
    const ProgramRun next = StartAgain(dir, {"-n", "plan.rzv"}, "wait 300\nkey esc\nwait 600\nsnap opened\n");
    EXPECT_EQ(next.exitCode, 3);
    EXPECT_EQ(dir.Kept(), std::vector<std::string>{});
    EXPECT_TRUE(SameScreen(next.Shot("opened"), first.Shot("saved")));
    const ProgramRun after = StartAgain(dir, {"-n"}, "wait 300\nsnap nothing\n");
    EXPECT_TRUE(SameScreen(after.Shot("nothing"), PlainStart())) << "asked again";
}

// The fixture's design without the bytes it carries behind its records.
Bytes FixtureDesign() {
    Bytes design = FixtureDesignFile();
    design.resize(5 * 273);
    return design;
}

// Work kept by hand: the design's bytes, then its file's full path.
void Keep(const StateDirectory& dir, const std::string& name, const Bytes& design, const std::string& path,
          int secondsAgo) {
    fs::create_directories(dir.State());
    WriteBytes(dir.State() / name, WithPath(design, path));
    fs::last_write_time(dir.State() / name, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
}

// Another design's work, kept later than plan's, is the latest; plan's own is offered
// when plan is named.
TEST(RestoreAtStart, OffersTheNamedDesignsOwnWorkElseTheLatest) {
    StateDirectory dir;
    LeaveUnsavedWork(dir);
    fs::last_write_time(dir.State() / dir.NamedFile("plan.rzv"),
                        fs::file_time_type::clock::now() - std::chrono::seconds(100));
    Keep(dir, "unnamed.rzv", FixtureDesign(), "", 10);
    const ProgramRun named = StartAgain(dir, {"-n", "plan.rzv"}, "wait 300\nsnap named\n");
    EXPECT_TRUE(ShowsBox(named.Shot("named"), "Potvrzení"_cp, Utf8ToCp852(AskedAbout), true));
    const ProgramRun latest = StartAgain(dir, {"-n"}, "wait 300\nsnap latest\n");
    EXPECT_TRUE(ShowsBox(latest.Shot("latest"), "Potvrzení"_cp, "Obnovit neuložený nový návrh ?"_cp, true));
    EXPECT_EQ(dir.Kept().size(), 2u) << "a question not answered removes nothing";
}

// A recovery file that is no design (or says no usable path) costs one box: it is
// removed and the program goes on.
TEST(RestoreAtStart, ADamagedRecoveryFileIsToldAndRemoved) {
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"Short", Bytes(100, 0x41)},
        {"BytesBehindTheRecords", FixtureDesignFile()},
        {"BadVersion", HeaderBytes(500, 400, 0, 0, 0, 129)},
        {"RelativePath", WithPath(HeaderBytes(500, 400, 0, 0, 0), "plan.rzv")},
        {"NoDesignName", WithPath(HeaderBytes(500, 400, 0, 0, 0), "/tmp/plan.txt")},
        {"PathTooLong", WithPath(HeaderBytes(500, 400, 0, 0, 0), "/" + std::string(5000, 'a') + ".rzv")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StateDirectory dir;
        fs::create_directories(dir.State());
        WriteBytes(dir.State() / "unnamed.rzv", c.bytes);
        const ProgramRun run = StartAgain(dir, {"-n"}, "wait 300\nsnap box\nkey enter\nwait 600\nsnap after\n");
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_TRUE(ShowsBox(run.Shot("box"), "Chyba"_cp, "Neuložené změny nelze obnovit, soubor je poškozen."_cp));
        EXPECT_TRUE(SameScreen(run.Shot("after"), PlainStart()));
        EXPECT_EQ(dir.Kept(), std::vector<std::string>{});
    }
}

// Its directory gone, a design comes back as a new one in the current directory, and
// its work is kept as that.
TEST(RestoreAtStart, ADesignWhoseFolderIsGoneComesBackAsANewDesign) {
    StateDirectory dir;
    const std::string gone = (dir.Path() / "gone" / "plan.rzv").string();
    Keep(dir, dir.NamedFile("gone/plan.rzv"), FixtureDesign(), gone, 0);
    HeadlessSession session("wait 300\nkey enter\nwait 600\n", dir.WithState(), false);
    EXPECT_EQ(StartZar({"-n"}), 3);
    EXPECT_EQ(session.Platform().Title(), "(nový návrh) – ZAR");
    EXPECT_EQ(fs::current_path(), dir.Path());
    EXPECT_TRUE(TheDesign.room.RoomExists);
    EXPECT_EQ(dir.Kept(), std::vector<std::string>{"unnamed.rzv"});
    EXPECT_EQ(ReadBytes(dir.State() / "unnamed.rzv"), DesignFileBytes());
}

// The question holds a name of any length: a long one is cut to fit the box.
TEST(RestoreAtStart, ALongNameIsCutToFitTheQuestion) {
    StateDirectory dir;
    const std::string path = (dir.Path() / "abcdefghijklmnopqrstuvwxyz0123.rzv").string();
    Keep(dir, dir.NamedFile("abcdefghijklmnopqrstuvwxyz0123.rzv"), FixtureDesign(), path, 0);
    const ProgramRun run = StartAgain(dir, {"-n"}, "wait 300\nsnap long\n");
    EXPECT_TRUE(ShowsBox(run.Shot("long"), "Potvrzení"_cp,
                         "Obnovit neuložené změny návrhu abcdefghijklmnopqr... ?"_cp, true));
}

// Another ZAR still at work on a design holds its recovery file: a start meanwhile
// neither asks about it nor removes it; once that program has ended, a start asks.
TEST(RestoreAtStart, WorkOfAProgramStillRunningIsNotOffered) {
    StateDirectory dir;
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        close(ready[0]);
        close(done[1]);
        {
            Editing editor(dir.WithState());
            editor.Step(RoomInput + PieceInput);
            char c = 'r';
            if (write(ready[1], &c, 1) != 1) _exit(1);
            if (read(done[0], &c, 1) != 0) _exit(1);  // until the test lets it end
        }
        _exit(0);
    }
    close(ready[1]);
    close(done[0]);
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(dir.Kept(), std::vector<std::string>{"unnamed.rzv"});
    const ProgramRun meanwhile = StartAgain(dir, {"-n"}, "wait 300\nsnap meanwhile\nkey esc\nwait 600\n");
    EXPECT_TRUE(SameScreen(meanwhile.Shot("meanwhile"), PlainStart())) << "asked about work still being made";
    EXPECT_EQ(dir.Kept(), std::vector<std::string>{"unnamed.rzv"});
    close(done[1]);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    const ProgramRun after = StartAgain(dir, {"-n"}, "wait 300\nsnap after\n");
    EXPECT_TRUE(ShowsBox(after.Shot("after"), "Potvrzení"_cp, "Obnovit neuložený nový návrh ?"_cp, true));
}

// Restored under its own name, the design is unsaved: the title says so.
TEST(RestoreAtStart, TheRestoredDesignIsMarkedUnsaved) {
    StateDirectory dir;
    LeaveUnsavedWork(dir);
    HeadlessSession session("wait 300\nkey enter\nwait 600\n", dir.WithState(), false);
    EXPECT_EQ(StartZar({"-n"}), 3);
    EXPECT_EQ(session.Platform().Title(), "plan.rzv * – ZAR");
}

}  // namespace
}  // namespace zar
