// Two programs editing one design: a save over a file that another program has written
// since this one last opened or saved it asks first, and "Ne" leaves the other's work;
// two saving at the same moment never lose an edit without a question.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "editor/plan_run.h"
#include "editor/unsaved_work_fixture.h"
#include "files/file_fixture.h"
#include "gfx/cp852.h"

namespace zar {
namespace {

using namespace zar::test;

const std::string Question = "Soubor na disku se mezitím změnil. Má se přepsat ?";

// Another program's save: a new file put in place of the old, as every ZAR saves.
void AnotherProgramSaves(const Bytes& bytes) {
    WriteBytes("other.tmp", bytes);
    std::filesystem::rename("other.tmp", "plan.rzv");
}

// A room with a piece, saved as "plan" and opened again from the command line.
void SavedPlan() {
    const ProgramRun first = RunProgram(RoomInput + PieceInput + SaveAsInput("plan"));
    std::filesystem::copy_file(first.dir / "plan.rzv", "plan.rzv");
}

TEST(ChangedOnDisk, ASaveOverAnotherProgramsFileAsksFirst) {
    for (const bool ano : {false, true}) {
        SCOPED_TRACE(ano ? "Ano" : "Ne");
        StateDirectory dir;
        SavedPlan();
        const Bytes other = HeaderBytes(300, 200, 0, 0, 0);
        Editing editor(dir.Options());
        editor.Step("wait 300\n");
        ASSERT_EQ(StartZar({"-n", "plan.rzv"}), 3);
        editor.Step(DragInput);
        AnotherProgramSaves(other);
        editor.Step("key alt+u\nwait 600\nsnap asked\n" + std::string(ano ? "key enter\n" : "key esc\n") + "wait 600\n");
        EXPECT_TRUE(ShowsBox(ReadShot(dir.Path() / "asked.png"), "Potvrzení"_cp, Utf8ToCp852(Question), true));
        if (!ano) {
            EXPECT_EQ(ReadBytes("plan.rzv"), other) << "Ne keeps the other program's file";
            EXPECT_EQ(editor.Title(), "plan.rzv * – ZAR");
            continue;
        }
        const Bytes mine = ReadBytes("plan.rzv");
        EXPECT_NE(mine, other);
        EXPECT_EQ(editor.Title(), "plan.rzv – ZAR");
        // Written by this program now: the next save asks nothing.
        editor.Step(UndoInput + "key alt+u\nwait 600\nsnap again\n");
        EXPECT_FALSE(ShowsBox(ReadShot(dir.Path() / "again.png"), "Potvrzení"_cp, Utf8ToCp852(Question), true));
        EXPECT_NE(ReadBytes("plan.rzv"), mine);
    }
}

// The program's own saves, one after the other, and a file that was removed meanwhile.
TEST(ChangedOnDisk, ItsOwnSavesAndARemovedFileAskNothing) {
    StateDirectory dir;
    SavedPlan();
    Editing editor(dir.Options());
    editor.Step("wait 300\n");
    ASSERT_EQ(StartZar({"-n", "plan.rzv"}), 3);
    editor.Step(DragInput + SaveInput + "snap first\n" + UndoInput + SaveInput + "snap second\n");
    std::filesystem::remove("plan.rzv");
    editor.Step(RedoInput + SaveInput + "snap third\n");
    for (const char* shot : {"first", "second", "third"})
        EXPECT_FALSE(ShowsBox(ReadShot(dir.Path() / (std::string(shot) + ".png")), "Potvrzení"_cp, Utf8ToCp852(Question), true))
            << shot;
    EXPECT_TRUE(std::filesystem::exists("plan.rzv"));
    EXPECT_EQ(editor.Title(), "plan.rzv – ZAR");
}

// Two programs open the same design, each moves its piece its own way, and both save at
// once, "Ne" to any question; then each keeps its own design under its own name. No edit
// is lost without a question: the design's file is each program's own design, or that
// program was asked. (A program that started late opens the other's file and has no
// piece to move there: both then hold the same design.)
TEST(ChangedOnDisk, TwoProgramsSavingOneDesignLoseNoEditUnasked) {
    StateDirectory dir;
    SavedPlan();
    const Bytes start = ReadBytes("plan.rzv");
    const std::string drags[2] = {"move 300 230\ndown left\nmove 200 130\nup left\n",
                                  "move 300 230\ndown left\nmove 400 300\nup left\n"};
    constexpr int Races = 60;
    int asked = 0, raced = 0;
    for (int race = 0; race < Races; ++race) {
        AnotherProgramSaves(start);
        std::filesystem::remove("a.rzv");
        std::filesystem::remove("b.rzv");
        // Both start when the pipe closes.
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t children[2];
        for (int who = 0; who < 2; ++who) {
            children[who] = fork();
            ASSERT_GE(children[who], 0);
            if (children[who] == 0) {
                close(go[1]);
                char c;
                if (read(go[0], &c, 1) != 0) _exit(100);
                HeadlessOptions options = dir.Options();
                options.outDir = (dir.Path() / ("shots" + std::to_string(who))).string();
                std::fclose(stdout);
                _exit(RunScript("wait 300\n" + drags[who] + "key alt+u\nwait 300\nsnap saved\nkey esc\nwait 600\n" +
                                    SaveAsInput(who == 0 ? "a" : "b"),
                                {"-n", "plan.rzv"}, options));
            }
        }
        close(go[0]);
        close(go[1]);
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
        }
        const Bytes file = ReadBytes("plan.rzv"), mine[2] = {ReadBytes("a.rzv"), ReadBytes("b.rzv")};
        raced += mine[0] != mine[1];
        for (int who = 0; who < 2; ++who) {
            const bool wasAsked = ShowsBox(ReadShot(dir.Path() / ("shots" + std::to_string(who)) / "saved.png"),
                                           "Potvrzení"_cp, Utf8ToCp852(Question), true);
            asked += wasAsked;
            EXPECT_TRUE(file == mine[who] || wasAsked) << "race " << race << ": program " << who << "'s design was lost unasked";
        }
    }
    EXPECT_GT(raced, 0) << "the two never opened the same file";
    std::printf("%d races, %d with both programs' own edits: %d questions\n", Races, raced, asked);
}

}  // namespace
}  // namespace zar
