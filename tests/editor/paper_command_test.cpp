// Alt+P in the editor: NAME.pdf beside the design at the largest scale that fits A4,
// asked about before a file is replaced, announced as the picture is, and nothing at
// all without a room or without the paper (as in the web page).
#include <gtest/gtest.h>

#include <string>

#include "editor/confirm_mode.h"
#include "editor/event_loop.h"
#include "editor/loop_fixture.h"
#include "editor/paper_command.h"
#include "editor/run_helpers.h"
#include "files/design_file.h"
#include "files/picture_fixture.h"
#include "files/write_faults.h"
#include "gfx/cp852.h"
#include "paper/paper_file.h"
#include "render/toolbar.h"
#include "script/headless_session.h"
#include "support/cases.h"
#include "support/pdf_pages.h"
#include "ui/modal_fixture.h"

namespace zar {
namespace {

using namespace test;

constexpr std::string_view AskOverwrite = "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp;

// A whole PDF whose one page says the scale it was drawn at.
void ExpectPlanAt(const std::filesystem::path& pdf, int scale) {
    const Bytes bytes = ReadBytes(pdf);
    ASSERT_GT(bytes.size(), 5u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "%PDF-");
    EXPECT_NE(PdfText(pdf).find("Měřítko 1:" + std::to_string(scale) + ", papír A4"), std::string::npos);
}

// The editor run in a directory of the test's own, with the native program's paper.
class PaperCommandRun : public EditorInDirectory {
protected:
    PaperExportAs paper{NativePaper};

    // The screen is snapped as "before" first.
    void Run(const std::string& script, bool confirm) {
        EditorInDirectory::Run("wait 300\nsnap before\n" + script, confirm);
    }
    static void Named(const char* name) {
        TheDesign.room.DesignNamed = true;
        TheDesign.room.DesignFileName = name;
    }
};

TEST_F(PaperCommandRun, ANamedDesignGoesOnPaperUnderItsNameAndTheNoticeSaysSo) {
    FurnishedRoom();
    Named("plan");
    Run("key alt+p\nwait 800\nsnap notice\nkey enter\nwait 800\nsnap back\n", true);
    EXPECT_TRUE(ShowsBox(Shot("notice"), "Informace"_cp, "Plán 1:50 byl uložen jako plan.pdf"_cp));
    EXPECT_EQ(Differences(Shot("back"), Shot("before")), 0);
    ASSERT_EQ(Files(), std::vector<std::string>{"plan.pdf"});
    ExpectPlanAt(dir / "plan.pdf", 50);
    EXPECT_NE(PdfText(dir / "plan.pdf").find("plan\n"), std::string::npos) << "the name in the title block";
}

TEST_F(PaperCommandRun, ADesignNeverSavedGoesToXPdfAndStaysWithoutAName) {
    FurnishedRoom();
    Run("key alt+p\nwait 800\nsnap notice\nkey enter\nwait 800\n", true);
    EXPECT_TRUE(ShowsBox(Shot("notice"), "Informace"_cp, "Plán 1:50 byl uložen jako x.pdf"_cp));
    ASSERT_EQ(Files(), std::vector<std::string>{"x.pdf"});
    ExpectPlanAt(dir / "x.pdf", 50);
    EXPECT_NE(PdfText(dir / "x.pdf").find("Návrh bez jména"), std::string::npos);
    EXPECT_FALSE(TheDesign.room.DesignNamed);
    EXPECT_EQ(TheDesign.room.DesignFileName, "");
}

TEST_F(PaperCommandRun, WithoutConfirmationsTheFileIsWrittenSilently) {
    FurnishedRoom();
    Run("key alt+p\nwait 800\nsnap after\n", false);
    EXPECT_EQ(Differences(Shot("after"), Shot("before")), 0);
    ExpectPlanAt(dir / "x.pdf", 50);
}

struct Overwrite {
    const char* name;
    const char* existing;  // the file already there
    const char* answer;
    bool confirm;
    bool replaced;
};

void PrintTo(const Overwrite& c, std::ostream* os) { *os << c.name; }

class PaperOverwrite : public PaperCommandRun, public testing::WithParamInterface<Overwrite> {};

// The question is asked with confirmations off too, and an old file in capitals is the
// one it asks about.
TEST_P(PaperOverwrite, DecidesWhetherTheOldFileIsReplaced) {
    const Overwrite& c = GetParam();
    FurnishedRoom();
    Named("plan");
    const Bytes old{'o', 'l', 'd'};
    WriteBytes(dir / c.existing, old);
    Run(std::string("key alt+p\nwait 800\nsnap question\n") + c.answer + "\nwait 800\nsnap answered\nkey enter\nwait 800\n",
        c.confirm);
    EXPECT_TRUE(ShowsBox(Shot("question"), "Potvrzení"_cp, AskOverwrite, true));
    ASSERT_EQ(Files(), (std::vector<std::string>{c.existing}));
    if (c.replaced) {
        ExpectPlanAt(dir / c.existing, 50);
        // The notice names the file written, as it is spelt on the disk.
        if (c.confirm) {
            EXPECT_TRUE(ShowsBox(Shot("answered"), "Informace"_cp,
                                 std::string("Plán 1:50 byl uložen jako "_cp) + c.existing));
        }
    } else {
        EXPECT_EQ(ReadBytes(dir / c.existing), old);
        EXPECT_EQ(Differences(Shot("answered"), Shot("before")), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, PaperOverwrite,
                         testing::Values(Overwrite{"NeByEsc", "plan.pdf", "key esc", true, false},
                                         Overwrite{"NeByButton", "plan.pdf", "click left 440 260", true, false},
                                         Overwrite{"Ano", "plan.pdf", "key enter", true, true},
                                         Overwrite{"AnoWithoutConfirmations", "plan.pdf", "key enter", false, true},
                                         Overwrite{"NeWithoutConfirmations", "plan.pdf", "key esc", false, false},
                                         Overwrite{"AnOldFileInCapitals", "plan.PDF", "key enter", true, true}),
                         test::CaseName());

TEST_F(PaperCommandRun, ARoomTooLargeForA4SaysSoAndWritesNothing) {
    MakeRoom(9999, 9999);
    Run("key alt+p\nwait 800\nsnap error\nkey enter\nwait 800\nsnap back\n", true);
    EXPECT_TRUE(ShowsBox(Shot("error"), "Chyba"_cp, "Plán se na papír A4 nevejde ani v měřítku 1:200."_cp));
    EXPECT_EQ(Differences(Shot("back"), Shot("before")), 0);
    EXPECT_TRUE(Files().empty());
}

TEST_F(PaperCommandRun, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    FurnishedRoom();
    std::filesystem::create_directory(dir / "x.pdf");
    // A directory in the way is not asked about: no save replaces it.
    Run("key alt+p\nwait 800\nsnap error\nkey enter\nwait 800\nsnap back\n", false);
    EXPECT_TRUE(ShowsBox(Shot("error"), "Chyba"_cp, "Soubor nelze uložit."_cp));
    EXPECT_EQ(Differences(Shot("back"), Shot("before")), 0);
    EXPECT_EQ(Files(), std::vector<std::string>{"x.pdf"});
    EXPECT_TRUE(std::filesystem::is_directory(dir / "x.pdf"));
}

// The box gives the reason the picture's export would give: a full disk, with the old
// file kept, or an old file already lost where it had to be rewritten in place. The
// run's snapshots would go through the failing calls too, so the box is read from the
// screen while it waits.
TEST(PaperWriteFault, TheBoxSaysWhyThePlanWasNotWritten) {
    struct Case {
        const char* name;
        bool oldFile;       // a plan.pdf there before, asked about and replaced
        bool folderClosed;  // no temporary file: the old file is rewritten in place
        const char* says;
    };
    const Case cases[] = {
        {"DiskFull", false, false, "Na disku není dost místa, soubor nebyl uložen."},
        {"DiskFullOverAnOldFile", true, false, "Na disku není dost místa, soubor nebyl uložen."},
        {"DiskFullInPlace", true, true, "Soubor se nepodařilo celý zapsat, je poškozen."},
    };
    const Bytes old{'o', 'l', 'd'};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDirectory dir;
        HeadlessSession session(c.oldFile ? "wait 300\nkey enter\nwait 300" : "wait 300");
        RegisterPaperExport(NativePaper);
        FurnishedRoom();
        TheDesign.room.DesignNamed = true;
        TheDesign.room.DesignFileName = "plan";
        if (c.oldFile) WriteBytes("plan.pdf", old);
        FileWriteCalls.write = test::DiskFull;
        if (c.folderClosed) FileWriteCalls.create = test::CreateRefused;
        const bool boxOpen = StillOpen(PaperCommand);
        ResetFiles();
        EXPECT_TRUE(boxOpen) << "no box";
        EXPECT_TRUE(ShowsBox(CopyScreen(), "Chyba"_cp, Utf8ToCp852(c.says)));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
        EXPECT_EQ(names, c.oldFile ? std::vector<std::string>{"plan.pdf"} : std::vector<std::string>{});
        if (c.oldFile && !c.folderClosed) {
            EXPECT_EQ(ReadBytes("plan.pdf"), old);
        }
    }
}

struct Nothing {
    const char* name;
    bool room;
    bool paper;  // the native program's paper registered; the page has none
};

void PrintTo(const Nothing& c, std::ostream* os) { *os << c.name; }

class PaperNothing : public PaperCommandRun, public testing::WithParamInterface<Nothing> {};

// As an extended key the loop does not know: the menu icon drawn again and nothing else.
TEST_P(PaperNothing, AltPChangesNothingButWhatAnUnknownKeyDoes) {
    const Nothing& c = GetParam();
    if (c.room) FurnishedRoom();
    if (!c.paper) RegisterPaperExport({});
    Run("key alt+x\nwait 800\nsnap unknown\nkey alt+p\nwait 800\nsnap after\n", true);
    EXPECT_EQ(Differences(Shot("after"), Shot("unknown")), 0);
    EXPECT_TRUE(Files().empty());
}

INSTANTIATE_TEST_SUITE_P(Without, PaperNothing,
                         testing::Values(Nothing{"ARoom", false, true}, Nothing{"ThePaper", true, false},
                                         Nothing{"Either", false, false}),
                         test::CaseName());

// The whole program under a script, as zar-script runs it: the design opened from its
// file, then Alt+P.
TEST(PaperScript, TheScriptedProgramWritesThePlanBesideTheDesign) {
    ProgramRun run = NewRun();
    {
        InDirectory in(run.dir);
        FurnishedRoom();
        ASSERT_EQ(WriteDesignFile("pokoj"), FileError::None);
    }
    run = RunProgramIn(run, "wait 600\nkey alt+p\nwait 800\nsnap after\n", {"-n", "pokoj.rzv"});
    ExpectPlanAt(run.dir / "pokoj.pdf", 50);
}

}  // namespace
}  // namespace zar
