#include <gtest/gtest.h>

#include <string>

#include "editor/confirm_mode.h"
#include "editor/event_loop.h"
#include "editor/file_commands.h"
#include "editor/loop_fixture.h"
#include "editor/print_command.h"
#include "files/design_file.h"
#include "files/file_names.h"
#include "files/picture_fixture.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "render/print_view.h"
#include "render/toolbar.h"
#include "script/headless_session.h"
#include "support/cases.h"

namespace zar {
namespace {

using namespace test;

constexpr uintmax_t WholeFile = 128 + 480 * 160;
constexpr std::string_view AskOverwrite = "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp;

// The editor run in a directory of the test's own, and the two screens it leads between.
class PrintCommandRun : public EditorInDirectory {
protected:
    static Pixels PrintViewNow() {
        DrawPrintView();
        return CopyScreen();
    }
    static Pixels EditorNow() {
        RedrawScreen();
        return CopyScreen();
    }
};

TEST_F(PrintCommandRun, AltTShowsTheViewEnterWritesXPcxAndTheMessageLeadsBackToThePlan) {
    FurnishedRoom();
    Run("key alt+t\nwait 600\nsnap view\nkey enter\nwait 800\nsnap message\nkey enter\nwait 800\nsnap back\n", true);
    Pixels view = Shot("view");
    EXPECT_EQ(Differences(view, PrintViewNow()), 0);
    ASSERT_EQ(Files(), std::vector<std::string>{"x.pcx"});
    EXPECT_EQ(std::filesystem::file_size(dir / "x.pcx"), WholeFile);
    DecodedPcx pcx;
    ASSERT_TRUE(DecodePcx(ReadBytes(dir / "x.pcx"), pcx));
    EXPECT_EQ(PictureMismatches(pcx, view), 0);
    EXPECT_TRUE(ShowsBox(Shot("message"), "Informace"_cp, "Návrh byl uložen jako x.pcx"_cp));
    EXPECT_EQ(Differences(Shot("back"), EditorNow()), 0);
    EXPECT_FALSE(TheDesign.room.DesignNamed);
    EXPECT_EQ(TheDesign.room.DesignFileName, "");
}

TEST_F(PrintCommandRun, TisknoutInTheMainMenuExportsANamedDesignUnderItsName) {
    FurnishedRoom();
    TheDesign.room.DesignNamed = true;
    TheDesign.room.DesignFileName = "plan";
    Run("click left 612 452\nwait 400\nclick left 520 412\nwait 600\nsnap view\nkey enter\nwait 800\nsnap message\n"
        "key enter\nwait 800\nsnap back\n",
        true);
    EXPECT_EQ(Differences(Shot("view"), PrintViewNow()), 0);
    ASSERT_EQ(Files(), std::vector<std::string>{"plan.pcx"});
    EXPECT_EQ(std::filesystem::file_size(dir / "plan.pcx"), WholeFile);
    EXPECT_TRUE(ShowsBox(Shot("message"), "Informace"_cp, "Návrh byl uložen jako plan.pcx"_cp));
    EXPECT_EQ(Differences(Shot("back"), EditorNow()), 0);
    EXPECT_TRUE(TheDesign.room.DesignNamed);
    EXPECT_EQ(TheDesign.room.DesignFileName, "plan");
}

// The notice names the file as it stands on the disk: a design from an old disk keeps
// its picture's name in capitals when there is one, and any other picture is ".pcx".
TEST_F(PrintCommandRun, TheNoticeNamesTheFileThatWasWritten) {
    const struct {
        const char* design;
        const char* existing;  // a picture already there, or ""
        const char* written;
    } cases[] = {
        {"PLAN", "PLAN.PCX", "PLAN.PCX"},
        {"PLAN", "", "PLAN.pcx"},
        {"Plan", "Plan.Pcx", "Plan.Pcx"},
        {"plan", "PLAN.PCX", "plan.pcx"},  // only the extension's case is matched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design + std::string(" beside ") + c.existing);
        for (const std::string& picture : Files()) std::filesystem::remove(dir / picture);
        if (*c.existing) WriteBytes(dir / c.existing, {'o', 'l', 'd'});
        FurnishedRoom();
        TheDesign.room.DesignNamed = true;
        TheDesign.room.DesignFileName = c.design;
        const std::string answer = *c.existing && std::string(c.existing) == c.written ? "key enter\nwait 800\n" : "";
        Run("key alt+t\nwait 600\nkey enter\nwait 800\n" + answer + "snap message\nkey enter\nwait 800\n", true);
        EXPECT_EQ(std::filesystem::file_size(dir / c.written), WholeFile);
        EXPECT_TRUE(ShowsBox(Shot("message"), "Informace"_cp, std::string("Návrh byl uložen jako "_cp) + c.written));
    }
}

struct Leave {
    const char* name;
    const char* input;
};

void PrintTo(const Leave& c, std::ostream* os) { *os << c.name; }

class PrintViewLeft : public PrintCommandRun, public testing::WithParamInterface<Leave> {};

TEST_P(PrintViewLeft, WithoutWritingAnything) {
    FurnishedRoom();
    Run(std::string("key alt+t\nwait 600\nsnap view\n") + GetParam().input + "\nwait 800\nsnap back\n", true);
    EXPECT_EQ(Differences(Shot("view"), PrintViewNow()), 0);
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(Differences(Shot("back"), EditorNow()), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, PrintViewLeft,
                         testing::Values(Leave{"Esc", "key esc"}, Leave{"RightButton", "click right 320 240"}),
                         test::CaseName());

// With confirmations off a written picture is not announced and the view stays; a
// second export meets the overwrite question, which is always asked.
TEST_F(PrintCommandRun, WithoutConfirmationsALeftClickWritesSilentlyAndTheViewStays) {
    FurnishedRoom();
    Run("key alt+t\nwait 600\nsnap view\nclick left 320 240\nwait 800\nsnap after\nkey enter\nwait 800\nsnap question\n"
        "key esc\nwait 800\nsnap declined\nkey esc\nwait 800\nsnap back\n",
        false);
    Pixels view = Shot("view");
    EXPECT_EQ(Differences(Shot("after"), view), 0);
    EXPECT_EQ(std::filesystem::file_size(dir / "x.pcx"), WholeFile);
    EXPECT_TRUE(ShowsBox(Shot("question"), "Potvrzení"_cp, AskOverwrite, true));
    EXPECT_EQ(Differences(Shot("declined"), view), 0);
    EXPECT_EQ(Differences(Shot("back"), EditorNow()), 0);
    EXPECT_EQ(TheDesign.room.DesignFileName, "");
}

struct Overwrite {
    const char* name;
    const char* answer;
    const char* leave;  // after "Ano" Enter closes the message; after "Ne" Esc leaves the view
    bool replaced;
};

void PrintTo(const Overwrite& c, std::ostream* os) { *os << c.name; }

class OverwriteQuestion : public PrintCommandRun, public testing::WithParamInterface<Overwrite> {};

TEST_P(OverwriteQuestion, DecidesWhetherTheOldFileIsReplaced) {
    const Overwrite& c = GetParam();
    FurnishedRoom();
    const Bytes old{'o', 'l', 'd'};
    WriteBytes(dir / "x.pcx", old);
    Run(std::string("key alt+t\nwait 600\nsnap view\nkey enter\nwait 800\nsnap question\n") + c.answer +
            "\nwait 800\nsnap answered\n" + c.leave + "\nwait 800\nsnap back\n",
        true);
    EXPECT_TRUE(ShowsBox(Shot("question"), "Potvrzení"_cp, AskOverwrite, true));
    if (c.replaced) {
        EXPECT_EQ(std::filesystem::file_size(dir / "x.pcx"), WholeFile);
        EXPECT_TRUE(ShowsBox(Shot("answered"), "Informace"_cp, "Návrh byl uložen jako x.pcx"_cp));
    } else {
        EXPECT_EQ(ReadBytes(dir / "x.pcx"), old);
        EXPECT_EQ(Differences(Shot("answered"), Shot("view")), 0);
    }
    EXPECT_EQ(Differences(Shot("back"), EditorNow()), 0);
    EXPECT_EQ(TheDesign.room.DesignFileName, "");
}

// "Ne" by key and by its button (x + w - 80 of the 377-wide box at x = 131); "Ano" by
// Enter.
INSTANTIATE_TEST_SUITE_P(Answers, OverwriteQuestion,
                         testing::Values(Overwrite{"NeByEsc", "key esc", "key esc", false},
                                         Overwrite{"NeByButton", "click left 440 260", "key esc", false},
                                         Overwrite{"Ano", "key enter", "key enter", true}),
                         test::CaseName());

// A directory in the file's place: the picture cannot be created, and the view stays.
TEST_F(PrintCommandRun, FileThatCannotBeCreatedIsReportedAndTheViewStays) {
    FurnishedRoom();
    std::filesystem::create_directory(dir / "x.pcx");
    // Where a directory opens for reading it counts as an existing file, and the
    // overwrite question comes first.
    const std::string answer = FileExists("x.pcx") ? "key enter\nwait 800\n" : "";
    Run("key alt+t\nwait 600\nsnap view\nkey enter\nwait 800\n" + answer + "snap error\nkey enter\nwait 800\nsnap after\n",
        true);
    EXPECT_TRUE(ShowsBox(Shot("error"), "Chyba"_cp, "Soubor nelze uložit."_cp));
    EXPECT_EQ(Differences(Shot("after"), Shot("view")), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "x.pcx"));
    EXPECT_EQ(TheDesign.room.DesignFileName, "");
}

}  // namespace
}  // namespace zar
