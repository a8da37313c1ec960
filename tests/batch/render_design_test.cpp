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
#include "support/pdf_pages.h"

namespace zar {
namespace {

using test::Bytes;
using test::ProgramRun;

// Runs zar-render's own entry point inside the test process and compares its exit code, its output
// and the files it leaves with what is expected. Pictures are held byte for byte against snapshots
// and the PCX of a scripted editor run; PDF and SVG are searched for their page size and scale.
// Render carries every run, and RenderSilently adds the checks that belong to a success. Since
// both work in the current directory, a test sets up its TestDirectory first and writes the design
// there.
struct Outcome {
    int code;
    std::string out, err;
};

// zar-render with the arguments, in the directory `where`; the current directory is
// back as it was afterwards.
Outcome Render(const std::filesystem::path& where, std::vector<std::string> args) {
    args.insert(args.begin(), "zar-render");
    std::vector<char*> argv;
    // These pointers reach into the strings of args, so the program's name has to be inserted
    // before this loop: a later insertion could move the strings and leave the pointers dangling.
    for (std::string& a : args) argv.push_back(a.data());
    // The closing null that argv has by convention; the count handed to RenderMain comes from args
    // and so leaves it out.
    argv.push_back(nullptr);
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(where);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = RenderMain(static_cast<int>(args.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    Outcome outcome{code, out, testing::internal::GetCapturedStderr()};
    // Put back before the caller looks at anything, so relative paths in the tests mean the same
    // before and after a run.
    std::filesystem::current_path(cwd);
    return outcome;
}

// zar-render with the arguments on the fixture design, in a fresh directory that the
// caller keeps: it must succeed silently and leave just the file it was asked for.
void RenderSilently(const std::vector<std::string>& args, const std::string& made) {
    test::WriteBytes("plan.rzv", test::FixtureDesignFile());
    const Outcome run = Render(std::filesystem::current_path(), args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    std::vector<std::string> entries = {made, "plan.rzv"};
    // Sorted because the picture's name may fall on either side of the design's: "out.png" comes
    // before "plan.rzv", "thumbnail" after it.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(test::EntryNames(std::filesystem::current_path()), entries);
}

// The editor opens the fixture, shows the print view and writes its picture.
ProgramRun EditorRun() {
    // The run's directory is made first, so that the design already lies in it when the program
    // starts.
    ProgramRun run = test::NewRun();
    test::WriteBytes(run.dir / "plan.rzv", test::FixtureDesignFile());
    // The order of the keys matters: "opened" is taken before Alt+T covers the editor's screen,
    // "view" before Enter writes plan.pcx, and Esc comes last. The waits let each screen settle
    // before it is snapped.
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
    test::WriteBytes(file, EncodeColourPicture(scaled.width, scaled.height, scaled.pixels.data()));
    return file;
}

// Thumbnails too: the size a file manager asks for, and --format where the picture's
// name does not say it.
TEST(RenderDesign, PicturesAreWhatTheEditorShowsAndWrites) {
    const ProgramRun editor = EditorRun();
    // Without the editor's PCX three of the cases would have nothing to be compared with, so the
    // test stops here.
    ASSERT_TRUE(std::filesystem::exists(editor.dir / "plan.pcx"));
    struct Case { std::vector<std::string> args; const char* made; std::filesystem::path same; };
    // The name alone settles the format unless --format is given, which wins: "out.pcx" with
    // --format png holds a PNG. The design's extension may be left out, "OUT.PNG" counts as PNG,
    // "--" ends the options, and --print changes nothing in a PCX. A size of 1024 is above the
    // screen's 640 pixels and gives the unscaled screen.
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
        RenderSilently(c.args, c.made);
        // Whole files are compared, not decoded pixels, so a change in how either side encodes its
        // picture fails here too.
        EXPECT_EQ(test::ReadBytes(dir.Path() / c.made), test::ReadBytes(c.same));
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
    // Both directories are listed, so a picture written beside the design, or any stray file,
    // would show.
    EXPECT_EQ(test::EntryNames(dir.Path()), (std::vector<std::string>{"old", "plan.png"}));
    EXPECT_EQ(test::EntryNames(dir.Path() / "old"), std::vector<std::string>{"PLAN.RZV"});
}

TEST(RenderDesign, ADesignThatCannotBeReadSaysWhyAsTheEditorDoesAndLeavesNoPicture) {
    Bytes wrongVersion = test::FixtureDesignFile();
    // The one word in which this file differs from the good fixture, so the message about the
    // version can come from nothing else.
    test::PutWord(wrongVersion, 10, 131);
    struct Case { const char* design; Bytes file; const char* says; };
    const Case cases[] = {
        {"short.rzv", Bytes(272, 0), "Nelze číst ze vstupního souboru !"},
        {"new.rzv", wrongVersion, "Chybná verze souboru !"},
        {"missing.rzv", {}, "Soubor s návrhem nelze otevřít."},
        {"nowhere/plan.rzv", {}, "Soubor s návrhem nelze otevřít."},
    };
    for (const char* picture : {"out.png", "out.pcx", "out.pdf", "out.svg"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.design) + " " + picture);
            test::TestDirectory dir;
            // An empty file in the table means that none is written: those rows test a design that
            // does not exist, in a directory that does or does not.
            if (!c.file.empty()) test::WriteBytes(c.design, c.file);
            const Outcome run = Render(dir.Path(), {c.design, picture});
            EXPECT_EQ(run.code, 1);
            // The design is named just as it was given, without a directory put before it or an
            // extension changed.
            EXPECT_EQ(run.err, std::string("zar-render: ") + c.design + ": " + c.says + "\n");
            EXPECT_FALSE(std::filesystem::exists(dir.Path() / picture));
        }
    }
}

TEST(RenderDesign, APictureThatCannotBeWrittenLeavesNothingAndAnOlderOneAsItWas) {
    test::TestDirectory dir;
    test::WriteBytes("plan.rzv", test::FixtureDesignFile());
    // A directory under the picture's own name stands in the way of the file; the "nowhere" names
    // fail because their parent directory does not exist.
    std::filesystem::create_directory("taken.png");
    std::filesystem::create_directory("taken.pdf");
    for (const char* picture : {"taken.png", "nowhere/out.pcx", "taken.pdf", "nowhere/out.svg"}) {
        SCOPED_TRACE(picture);
        const Outcome run = Render(dir.Path(), {"plan.rzv", picture});
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, std::string("zar-render: ") + picture + ": Soubor nelze uložit.\n");
        // One directory serves all four pictures, so the list must stay the same from round to
        // round; a leftover of one would fail the later ones as well.
        EXPECT_EQ(test::EntryNames(dir.Path()), (std::vector<std::string>{"plan.rzv", "taken.pdf", "taken.png"}))
            << "no file left behind";
    }
}

TEST(RenderDesign, AWrongCommandLineSaysSoInOneLineAndEndsWithTwo) {
    // Option values are stricter than file names: --format=PNG is refused although OUT.PNG is a
    // good name. A size goes only with PNG, whether the PCX comes from the name or from --format,
    // and a scale has to be one of the known ones, so 1:30 is wrong.
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"plan.rzv"}, {"plan.rzv", "a.png", "b.png"}, {"plan.rzv", "out.gif"}, {"plan.rzv", "out"},
        {"-p", "plan.rzv", "out.png"}, {"plan.rzv", "out.png", "--bogus"},
        {"--size=0", "plan.rzv", "out.png"}, {"--size=-5", "plan.rzv", "out.png"},
        {"--size=12x", "plan.rzv", "out.png"}, {"--size=", "plan.rzv", "out.png"},
        {"--size=99999999999", "plan.rzv", "out.png"}, {"plan.rzv", "out.png", "--size"},
        {"--size=128", "plan.rzv", "out.pcx"}, {"--size=128", "--format=pcx", "plan.rzv", "out.png"},
        {"--format=gif", "plan.rzv", "out.png"}, {"--format=PNG", "plan.rzv", "out"}, {"--print=yes", "plan.rzv", "out.png"},
        {"--sizes=128", "plan.rzv", "out.png"},
        // The paper's options only for the paper, the print view only for pictures.
        {"plan.rzv", "out.pdf", "--print"}, {"plan.rzv", "out.png", "--scale", "1:50"},
        {"plan.rzv", "out.pcx", "--landscape"}, {"plan.rzv", "out.png", "--paper", "A4"},
        {"plan.rzv", "out.pdf", "--scale", "1:30"}, {"plan.rzv", "out.pdf", "--scale", "50"},
        {"plan.rzv", "out.pdf", "--scale"}, {"plan.rzv", "out.pdf", "--paper", "A5"},
        {"plan.rzv", "out.svg", "--paper="}, {"plan.rzv", "out.pdf", "--portrait", "--landscape"},
        {"plan.rzv", "out.pdf", "--portrait=yes"}, {"plan.rzv", "out.pdf.txt"},
    };
    for (const auto& args : wrong) {
        SCOPED_TRACE(testing::PrintToString(args));
        test::TestDirectory dir;
        // A good design is there each time, so code 2 must come from the arguments; a design that
        // cannot be read ends with 1.
        test::WriteBytes("plan.rzv", test::FixtureDesignFile());
        const Outcome run = Render(dir.Path(), args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err.rfind("zar-render: ", 0), 0u) << run.err;
        // The first line break is also the last character, which makes the message exactly one
        // line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"plan.rzv"});
    }
    const Outcome help = Render(std::filesystem::current_path(), {"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("Použití: zar-render NÁVRH.rzv", 0), 0u) << help.out;
}

// PDF and SVG: the paper, the way it lies and the scale as asked, in any order and in
// either form of an option with a value.
TEST(RenderDesign, PlansOnPaperAsAsked) {
    struct Case {
        std::vector<std::string> args;
        const char* made;
        const char* page;   // pdfinfo's page size, or the SVG's size
        const char* scale;  // as the title block says it
    };
    // Without --scale the program picks one to suit the paper: the same design gets 1:50 on A4 and
    // 1:20 on A3. PDF sizes are in points, 72 to the inch: A4's 297 mm / 25.4 * 72 = 841.89.
    const Case cases[] = {
        {{"plan.rzv", "out.pdf"}, "out.pdf", "841.89 x 595.276 pts (A4)", "Měřítko 1:50, papír A4"},
        {{"plan", "OUT.PDF", "--portrait"}, "OUT.PDF", "595.276 x 841.89 pts (A4)", "Měřítko 1:50, papír A4"},
        {{"--paper", "a3", "plan.rzv", "out.pdf"}, "out.pdf", "1190.55 x 841.89 pts (A3)", "Měřítko 1:20, papír A3"},
        {{"plan.rzv", "out.pdf", "--scale=1:200", "--paper=Letter", "--portrait"}, "out.pdf",
         "612 x 792 pts (letter)", "Měřítko 1:200, papír Letter"},
        {{"plan.rzv", "out.svg", "--paper", "A3", "--landscape", "--scale", "1:100"}, "out.svg",
         R"(width="420mm" height="297mm" viewBox="0 0 420 297")", "Měřítko 1:100, papír A3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        test::TestDirectory dir;
        RenderSilently(c.args, c.made);
        const Bytes file = test::ReadBytes(c.made);
        const std::string text(file.begin(), file.end());
        // The branch goes by the content, not the name, so a PDF without its signature is searched
        // as an SVG and fails there.
        if (text.rfind("%PDF-", 0) == 0) {
            EXPECT_NE(test::ToolOutput("pdfinfo " + std::string(c.made)).find("Page size:       " + std::string(c.page)),
                      std::string::npos);
            EXPECT_NE(test::PdfText(c.made).find(c.scale), std::string::npos);
        } else {
            EXPECT_NE(text.find(c.page), std::string::npos);
            // The angle brackets make the scale the entire text of an element, not a part of a
            // longer one.
            EXPECT_NE(text.find(std::string(">") + c.scale + "<"), std::string::npos);
        }
    }
}

TEST(RenderDesign, APlanThatFitsNoScaleAskedForSaysSoAndLeavesNoFile) {
    struct Case { std::vector<std::string> args; const char* says; };
    // The picture's name has to stay second in each row, since the expected message is built from
    // args[1]. The last row asks for no scale, so its message names 1:200 as the limit.
    const Case cases[] = {
        {{"plan.rzv", "out.pdf", "--scale", "1:20"}, "plán se na papír A4 nevejde v měřítku 1:20"},
        {{"plan.rzv", "out.svg", "--scale", "1:25", "--portrait"}, "plán se na papír A4 na výšku nevejde v měřítku 1:25"},
        {{"big.rzv", "out.pdf", "--paper", "A3"}, "plán se na papír A3 nevejde ani v měřítku 1:200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        test::TestDirectory dir;
        test::WriteBytes("plan.rzv", test::FixtureDesignFile());
        Bytes big = test::FixtureDesignFile();
        // Two words of the good fixture are raised to make a design too large for A3 at any scale
        // offered.
        test::PutWord(big, 0, 9999);
        test::PutWord(big, 2, 9999);
        test::WriteBytes("big.rzv", big);
        const Outcome run = Render(dir.Path(), c.args);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, "zar-render: " + c.args[1] + ": " + c.says + "\n");
        EXPECT_EQ(test::EntryNames(dir.Path()), (std::vector<std::string>{"big.rzv", "plan.rzv"}));
    }
}

}  // namespace
}  // namespace zar
