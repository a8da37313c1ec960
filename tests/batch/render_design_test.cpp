// zar-render against the editor: the PNG is the screen after "Otevřít" or the print
// view, the PCX the very bytes "Tisknout" writes; a damaged design or an unwritable
// picture leaves no picture behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "batch/render_design.h"
#include "batch/scaled_screen.h"
#include "editor/run_helpers.h"
#include "files/file_fixture.h"
#include "gfx/cp852.h"
#include "platform/headless/snapshot.h"

namespace zar {
namespace {

using test::Bytes;
using test::ProgramRun;

struct Outcome {
    int code;
    std::string out, err;
};

// zar-render with the arguments, in the directory `where`; the current directory is
// back as it was afterwards.
Outcome Render(const std::filesystem::path& where, std::vector<std::string> args) {
    args.insert(args.begin(), "zar-render");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(where);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = RenderMain(static_cast<int>(args.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    Outcome outcome{code, out, testing::internal::GetCapturedStderr()};
    std::filesystem::current_path(cwd);
    return outcome;
}

std::vector<std::string> Entries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The editor opens the fixture, shows the print view and writes its picture.
ProgramRun EditorRun() {
    ProgramRun run = test::NewRun();
    test::WriteBytes(run.dir / "plan.rzv", test::FixtureDesignFile());
    return test::RunProgramIn(run,
                              "key alt+o\nwait 300\nkey enter\nwait 600\nsnap opened\n"
                              "key alt+t\nwait 600\nsnap view\nkey enter\nwait 800\nkey esc\nwait 300\n",
                              {"-n"});
}

// The editor's screen at most `size` pixels on its longer side, through the scaling
// the thumbnail's own tests hold, as a file beside the editor's snapshots.
std::filesystem::path Scaled(const ProgramRun& editor, int size) {
    Framebuffer opened;
    EXPECT_TRUE(ReadSnapshot((editor.dir / "opened.png").string(), opened));
    const ScaledScreen scaled = ScaleScreen(opened, size);
    const std::filesystem::path file = editor.dir / ("opened-" + std::to_string(size) + ".png");
    EXPECT_TRUE(WritePalettePng(file.string(), scaled.width, scaled.height, scaled.pixels.data()));
    return file;
}

// Thumbnails too: the size a file manager asks for, and --format where the picture's
// name does not say it.
TEST(RenderDesign, PicturesAreWhatTheEditorShowsAndWrites) {
    const ProgramRun editor = EditorRun();
    ASSERT_TRUE(std::filesystem::exists(editor.dir / "plan.pcx"));
    struct Case { std::vector<std::string> args; const char* made; std::filesystem::path same; };
    const Case cases[] = {
        {{"plan.rzv", "out.png"}, "out.png", editor.dir / "opened.png"},
        {{"--print", "plan.rzv", "out.png"}, "out.png", editor.dir / "view.png"},
        {{"plan", "OUT.PNG"}, "OUT.PNG", editor.dir / "opened.png"},
        {{"plan.rzv", "out.pcx"}, "out.pcx", editor.dir / "plan.pcx"},
        {{"plan.rzv", "out.pcx", "--print"}, "out.pcx", editor.dir / "plan.pcx"},
        {{"--size=128", "--format=png", "--", "plan.rzv", "thumbnail"}, "thumbnail", Scaled(editor, 128)},
        {{"--size", "256", "--format", "png", "plan.rzv", "out.pcx"}, "out.pcx", Scaled(editor, 256)},
        {{"plan.rzv", "out.png", "--size=1024"}, "out.png", editor.dir / "opened.png"},
        {{"--format=pcx", "plan.rzv", "picture"}, "picture", editor.dir / "plan.pcx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        test::TestDirectory dir;
        test::WriteBytes("plan.rzv", test::FixtureDesignFile());
        const Outcome run = Render(dir.Path(), c.args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");
        EXPECT_EQ(test::ReadBytes(dir.Path() / c.made), test::ReadBytes(c.same));
        std::vector<std::string> entries = {c.made, "plan.rzv"};
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(Entries(dir.Path()), entries);
    }
}

// The design's directory is where the design is read; the picture goes where it was
// named, from the directory zar-render was called in.
TEST(RenderDesign, ADesignElsewhereAndAPictureHere) {
    test::TestDirectory dir;
    std::filesystem::create_directory("old");
    test::WriteBytes("old/PLAN.RZV", test::FixtureDesignFile());
    const Outcome run = Render(dir.Path(), {"old/PLAN.RZV", "plan.png"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"old", "plan.png"}));
    EXPECT_EQ(Entries(dir.Path() / "old"), std::vector<std::string>{"PLAN.RZV"});
}

TEST(RenderDesign, ADesignThatCannotBeReadSaysWhyAsTheEditorDoesAndLeavesNoPicture) {
    Bytes wrongVersion = test::FixtureDesignFile();
    test::PutWord(wrongVersion, 10, 131);
    struct Case { const char* design; Bytes file; const char* says; };
    const Case cases[] = {
        {"short.rzv", Bytes(272, 0), "Nelze číst ze vstupního souboru !"},
        {"new.rzv", wrongVersion, "Chybná verze souboru !"},
        {"missing.rzv", {}, "Soubor s návrhem nelze otevřít."},
        {"nowhere/plan.rzv", {}, "Soubor s návrhem nelze otevřít."},
    };
    for (const char* picture : {"out.png", "out.pcx"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.design) + " " + picture);
            test::TestDirectory dir;
            if (!c.file.empty()) test::WriteBytes(c.design, c.file);
            const Outcome run = Render(dir.Path(), {c.design, picture});
            EXPECT_EQ(run.code, 1);
            EXPECT_EQ(run.err, std::string("zar-render: ") + c.design + ": " + c.says + "\n");
            EXPECT_FALSE(std::filesystem::exists(dir.Path() / picture));
        }
    }
}

TEST(RenderDesign, APictureThatCannotBeWrittenLeavesNothingAndAnOlderOneAsItWas) {
    test::TestDirectory dir;
    test::WriteBytes("plan.rzv", test::FixtureDesignFile());
    std::filesystem::create_directory("taken.png");
    for (const char* picture : {"taken.png", "nowhere/out.pcx"}) {
        SCOPED_TRACE(picture);
        const Outcome run = Render(dir.Path(), {"plan.rzv", picture});
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, std::string("zar-render: ") + picture + ": Soubor nelze uložit.\n");
        EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"plan.rzv", "taken.png"})) << "no file left behind";
    }
}

TEST(RenderDesign, AWrongCommandLineSaysSoInOneLineAndEndsWithTwo) {
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"plan.rzv"}, {"plan.rzv", "a.png", "b.png"}, {"plan.rzv", "out.gif"}, {"plan.rzv", "out"},
        {"-p", "plan.rzv", "out.png"}, {"plan.rzv", "out.png", "--bogus"},
        {"--size=0", "plan.rzv", "out.png"}, {"--size=-5", "plan.rzv", "out.png"},
        {"--size=12x", "plan.rzv", "out.png"}, {"--size=", "plan.rzv", "out.png"},
        {"--size=99999999999", "plan.rzv", "out.png"}, {"plan.rzv", "out.png", "--size"},
        {"--size=128", "plan.rzv", "out.pcx"}, {"--size=128", "--format=pcx", "plan.rzv", "out.png"},
        {"--format=gif", "plan.rzv", "out.png"}, {"--format=PNG", "plan.rzv", "out"}, {"--print=yes", "plan.rzv", "out.png"},
        {"--sizes=128", "plan.rzv", "out.png"},
    };
    for (const auto& args : wrong) {
        SCOPED_TRACE(testing::PrintToString(args));
        test::TestDirectory dir;
        test::WriteBytes("plan.rzv", test::FixtureDesignFile());
        const Outcome run = Render(dir.Path(), args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err.rfind("zar-render: ", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"plan.rzv"});
    }
    const Outcome help = Render(std::filesystem::current_path(), {"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("Použití: zar-render NÁVRH.rzv", 0), 0u) << help.out;
}

}  // namespace
}  // namespace zar
