// zar's command line: the switch, the design opened at start, --help, --version and
// the wrong ones that end the program before anything opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "editor/run_helpers.h"
#include "files/file_fixture.h"
#include "gfx/colours.h"
#include "gfx/cp852.h"
#include "model/design.h"

namespace zar {
namespace {

using Args = std::vector<std::string>;

// Builds the argument vector main would get: "zar" goes in front as the program's name, and the
// closing null isn't counted in argc, so {"-n"} gives argc 2 and three pointers. The insert must
// come before the pointers are taken, since it moves the strings. They live only until Parse
// returns, so a result that pointed into argv would dangle.
CommandLine Parse(Args args) {
    args.insert(args.begin(), "zar");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return ParseCommandLine(static_cast<int>(args.size()), argv.data());
}

TEST(ParseCommandLine, SwitchAndDesignInAnyOrder) {
    struct Case { Args args; bool confirm; const char* design; };
    // Empty words are skipped, so {"", "plan.rzv", ""} names one design, not three. "--" ends the
    // switches: after it "-n" is a design's name and confirm stays true. A lone "-" is a name too.
    const Case cases[] = {
        {{}, true, ""},
        {{"-n"}, false, ""},
        {{"-N"}, false, ""},
        {{""}, true, ""},
        {{"-n", "-n"}, false, ""},
        {{"plan.rzv"}, true, "plan.rzv"},
        {{"-n", "plan.rzv"}, false, "plan.rzv"},
        {{"../old/PLAN.RZV", "-N"}, false, "../old/PLAN.RZV"},
        {{"", "plan.rzv", ""}, true, "plan.rzv"},
        {{"--", "-n"}, true, "-n"},
        {{"-n", "--", "--help"}, false, "--help"},
        {{"-"}, true, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CommandLine line = Parse(c.args);
        EXPECT_EQ(line.action, CommandLine::Run);
        EXPECT_EQ(line.confirm, c.confirm);
        EXPECT_EQ(line.design, c.design);
    }
}

TEST(ParseCommandLine, HelpVersionAndWhatIsWrong) {
    struct Case { Args args; CommandLine::Action action; const char* says; };
    // Words are taken from left to right and the first that decides ends the parse: "--version"
    // hides a later "--bogus", while "--bogus" wins over a later "--help". Switches match whole
    // words, so "-nx" and "-n " are unknown. In {"a.rzv", "--", "-n"} the last word is a second
    // design, hence the one too many.
    const Case cases[] = {
        {{"--help"}, CommandLine::Help, ""},
        {{"-n", "plan.rzv", "--version"}, CommandLine::Version, ""},
        {{"--version", "--bogus"}, CommandLine::Version, ""},
        {{"--bogus", "--help"}, CommandLine::Wrong, "zar: neznámá volba \"--bogus\""},
        {{"-x"}, CommandLine::Wrong, "zar: neznámá volba \"-x\""},
        {{"-nx"}, CommandLine::Wrong, "zar: neznámá volba \"-nx\""},
        {{"-n "}, CommandLine::Wrong, "zar: neznámá volba \"-n \""},
        {{"--n"}, CommandLine::Wrong, "zar: neznámá volba \"--n\""},
        {{"-h"}, CommandLine::Wrong, "zar: neznámá volba \"-h\""},
        {{"a.rzv", "b.rzv"}, CommandLine::Wrong, "zar: otevřít lze jen jeden návrh, \"b.rzv\" je navíc"},
        {{"a.rzv", "--", "-n"}, CommandLine::Wrong, "zar: otevřít lze jen jeden návrh, \"-n\" je navíc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CommandLine line = Parse(c.args);
        EXPECT_EQ(line.action, c.action);
        // rfind from position 0 can match only at the start, so this is a prefix test; the hint
        // that follows is looked for separately below.
        EXPECT_EQ(line.wrong.rfind(c.says, 0), 0u) << line.wrong;
        // The message holds no line end of its own, though what a run prints to stderr ends in
        // one.
        EXPECT_EQ(line.wrong.find('\n'), std::string::npos);
        if (c.action == CommandLine::Wrong) {
            EXPECT_NE(line.wrong.find("zar --help"), std::string::npos);
        }
    }
}

struct Outcome {
    int code;
    std::string out, err;
};

// Without a mouse the program ends with start-up failure F1 as soon as it starts, so a
// run that ends otherwise never got that far.
Outcome RunWithoutMouse(const Args& args) {
    HeadlessOptions options;
    options.noMouse = true;
    // Both streams are captured before the run starts, and each must be fetched once afterwards,
    // which also ends its capture; gtest allows one capture per stream at a time.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = RunScript("wait 100", args, options);
    std::string out = testing::internal::GetCapturedStdout();
    return {code, out, testing::internal::GetCapturedStderr()};
}

TEST(CommandLine, HelpAndVersionPrintAndEndBeforeStartUp) {
    Outcome help = RunWithoutMouse({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, UsageText());
    // Comparing with UsageText alone would accept whatever it returned, so the usage line is also
    // given word for word.
    EXPECT_NE(help.out.find("Použití: zar [-n] [NÁVRH.rzv]"), std::string::npos);
    EXPECT_EQ(help.err, "");
    Outcome version = RunWithoutMouse({"-n", "--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "Zar v1.40 (b116)\n");
}

// zar itself ends with 2 (checked on the real program); a scripted run reports it as a
// start-up failure, since its own 2 means a bad script.
TEST(CommandLine, AWrongOneSaysSoInOneLineAndEndsBeforeStartUp) {
    for (const Args& args : {Args{"-x"}, Args{"a.rzv", "b.rzv"}, Args{"-n", "--bogus", "plan.rzv"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        Outcome run = RunWithoutMouse(args);
        EXPECT_EQ(run.code, 1);
        // The missing mouse ends a run with 1 as well, but prints its line on stdout. The empty
        // stdout is what shows that start-up was never reached.
        EXPECT_EQ(run.out, "");
        // With nothing on stderr, size() - 1 would wrap round to npos, just what find returns, and
        // the one-line check below would pass.
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.rfind("zar: ", 0), 0u) << run.err;
        // The first line end is also the last character: exactly one line, and a finished one.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

using test::ProgramRun;

// The screen of a design opened by Alt+O in a directory that holds it alone.
test::Pixels OpenedThroughTheDialog(const test::Bytes& file) {
    ProgramRun run = test::NewRun();
    test::WriteBytes(run.dir / "plan.rzv", file);
    // -n keeps the about box away, so that Alt+O reaches the editor itself.
    run = test::RunProgramIn(run, "key alt+o\nwait 300\nkey enter\nwait 600\nsnap opened\n", {"-n"});
    return test::ReadShot(run.dir / "opened.png");
}

TEST(DesignAtStart, OpensAsTheOpenDialogWouldOpenIt) {
    const test::Pixels expected = OpenedThroughTheDialog(test::FixtureDesignFile());
    // The name may come without its extension; both spellings must open the same file and leave
    // DesignFileName as "plan".
    for (const char* given : {"plan.rzv", "plan"}) {
        SCOPED_TRACE(given);
        ProgramRun run = test::NewRun();
        test::WriteBytes(run.dir / "plan.rzv", test::FixtureDesignFile());
        run = test::RunProgramIn(run, "wait 300\nsnap start\n", {"-n", given});
        // 3 means the program ran until the script ran out. The run leaves its design in
        // TheDesign, which is read below before another run replaces it.
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(test::ReadShot(run.dir / "start.png"), expected);
        EXPECT_TRUE(TheDesign.room.RoomExists);
        EXPECT_TRUE(TheDesign.room.DesignNamed);
        EXPECT_EQ(TheDesign.room.DesignFileName, "plan");
        EXPECT_EQ(TheDesign.furniture.count, 2);
    }
}

// After the about box; the design's directory becomes the current one, so that saving
// writes it back where it came from.
TEST(DesignAtStart, OpensAfterTheAboutBoxAndIsSavedWhereItCameFrom) {
    ProgramRun run = test::NewRun();
    std::filesystem::create_directory(run.dir / "old");
    test::WriteBytes(run.dir / "old" / "PLAN.RZV", test::FixtureDesignFile());
    // Without -n the about box comes first, so the script snaps it, closes it with Enter, and only
    // then snaps the design and saves it with Alt+U.
    run = test::RunProgramIn(run, "wait 300\nsnap about\nkey enter\nwait 600\nsnap opened\nkey alt+u\nwait 800\n",
                             {"old/PLAN.RZV"});
    EXPECT_EQ(run.exitCode, 3);
    const test::Pixels about = test::ReadShot(run.dir / "about.png"), opened = test::ReadShot(run.dir / "opened.png");
    // The room's top-left wall corner: black under the about box, drawn once it closed.
    EXPECT_EQ(test::At(about, 96, 60), Black);
    // A blank screen would also be black at the corner; a lit centre proves the box was there.
    EXPECT_NE(test::At(about, 320, 240), Black) << "the about box stands open";
    EXPECT_NE(test::At(opened, 96, 60), Black);
    EXPECT_EQ(TheDesign.room.DesignFileName, "PLAN");
    const test::Bytes saved = test::ReadBytes(run.dir / "old" / "PLAN.RZV");
    // Five records of 273 bytes, 1365 in all. The fixture carries further bytes behind its
    // records, so this length shows the file was written anew.
    EXPECT_EQ(saved.size(), 273u * 5);
    EXPECT_EQ(saved[16], 0) << "written by the program, not the fixture";
    // The listing would betray a temporary file left by the save, or a second file whose name
    // differs only in case.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(run.dir / "old")) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"PLAN.RZV"});
}

TEST(DesignAtStart, OneThatCannotBeOpenedLeavesAnEmptyEditorAndItsBox) {
    test::Bytes wrongVersion = test::FixtureDesignFile();
    // The word at offset 10 is the file's version. The rest of the fixture stays valid, so the
    // version alone can be the reason for refusing it.
    test::PutWord(wrongVersion, 10, 129);
    struct Case { const char* given; test::Bytes file; std::string_view says; };
    const Case cases[] = {
        {"short.rzv", test::Bytes(100, 0), "Nelze číst ze vstupního souboru !"_cp},
        {"old.rzv", wrongVersion, "Chybná verze souboru !"_cp},
        {"missing.rzv", {}, "Soubor s návrhem nelze otevřít."_cp},
        {"nowhere/plan.rzv", {}, "Soubor s návrhem nelze otevřít."_cp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        ProgramRun run = test::NewRun();
        // An empty file stands for one that is not written at all. The 100 bytes of short.rzv are
        // fewer than one record of 273, so reading fails there instead.
        if (!c.file.empty()) test::WriteBytes(run.dir / c.given, c.file);
        run = test::RunProgramIn(run, "wait 300\nsnap box\nkey enter\nwait 300\nsnap after\n", {"-n", c.given});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_FALSE(TheDesign.room.RoomExists);
        EXPECT_FALSE(TheDesign.room.DesignNamed);
        EXPECT_TRUE(test::ShowsBox(test::ReadShot(run.dir / "box.png"), "Chyba", c.says));
        const test::Pixels after = test::ReadShot(run.dir / "after.png");
        // No room and no trace of the box may remain in the top 440 rows; those below are not
        // compared. ASSERT stops at the first wrong pixel, where EXPECT could report up to 281600
        // of them.
        for (long y = 0; y < 440; ++y)
            for (long x = 0; x < 640; ++x) ASSERT_EQ(test::At(after, x, y), Black) << x << ", " << y;
    }
}

}  // namespace
}  // namespace zar
