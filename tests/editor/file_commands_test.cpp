// Open, Save and Save as through the event loop: their questions and messages, which
// files they write, and that a refused or declined open costs nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/run_helpers.h"
#include "files/file_fixture.h"
#include "files/file_names.h"
#include "gfx/colours.h"
#include "gfx/cp852.h"
#include "model/design.h"
#include "support/cases.h"
#include "support/disk.h"
#include "support/pixels.h"
#include "ui/open_dialog.h"

namespace zar {
namespace {

using test::Bytes;
using test::ProgramRun;
using test::RunLoop;
using test::SameScreen;
using test::TestDirectory;

const std::string NewRoom500x400 = "key alt+n\ntype 500\nkey tab\ntype 400\nkey enter\nwait 1500\n";
const std::string NewRoom300x200 = "key alt+n\ntype 300\nkey tab\ntype 200\nkey enter\nwait 1500\n";
std::string SaveAs(const std::string& name) { return "key alt+j\nwait 300\ntype " + name + "\nkey enter\nwait 1500\n"; }
// Alt+O and Enter in the dialog: the first file listed.
const std::string OpenFirst = "key alt+o\nwait 300\nkey enter\nwait 600\n";

// A click on the open dialog's row of that file, as the directory lists it now.
std::string ClickRowOf(const std::string& name) {
    const std::vector<std::string> files = ListDesignFiles();
    int i = 0;
    while (i < int(files.size()) && files[static_cast<std::size_t>(i)] != name) ++i;
    EXPECT_LT(i, int(files.size())) << name;
    return "click left 280 " + std::to_string(139 + 65 + 10 * i) + "\nwait 300\n";
}

bool OnlyBlackAboveTheToolbar(const Framebuffer& shot) { return test::Count(shot, 0, 0, 639, 439, Black) == 640 * 440; }

TEST(SaveCommands, WithoutARoomOnlyTellSoAndWriteNothing) {
    for (const char* key : {"alt+u", "alt+j"}) {
        SCOPED_TRACE(key);
        TestDirectory dir;
        auto run = RunLoop(std::string("key ") + key + "\nwait 600\nsnap box\nkey enter\nwait 600\nsnap after\n", true);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_FALSE(TheDesign.room.RoomExists);
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
        EXPECT_TRUE(OnlyBlackAboveTheToolbar(run.Shot("after")));
        EXPECT_TRUE(test::ShowsBox(run.Shot("box"), "Chyba"_cp, "Není zadána žádná místnost."_cp));
    }
}

TEST(SaveCommand, OnARoomNeverSavedAsksForANameAsSaveAsDoes) {
    TestDirectory dir;
    auto run = RunLoop(NewRoom500x400 + "key alt+u\nwait 600\nsnap dialog\ntype plan\nkey enter\nwait 1500\n", false);
    EXPECT_EQ(test::ReadBytes("plan.rzv").size(), 273u);
    EXPECT_TRUE(TheDesign.room.DesignNamed);
    EXPECT_EQ(TheDesign.room.DesignFileName, "plan");
    // The name dialog (200 x 130, centred) stood open.
    Framebuffer dialog = run.Shot("dialog");
    EXPECT_EQ(test::At(dialog, 219, 174), White);
    EXPECT_EQ(test::At(dialog, 222, 177), Blue);
}

TEST(SaveAsCommand, AnEmptyNameIsRefusedAndNoFileWritten) {
    TestDirectory dir;
    auto run = RunLoop(NewRoom500x400 + "key alt+j\nwait 600\nkey enter\nwait 600\nsnap box\nkey enter\nwait 600\n", false);
    EXPECT_FALSE(std::filesystem::exists(".rzv"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_FALSE(TheDesign.room.DesignNamed);
    EXPECT_TRUE(TheDesign.room.RoomExists);
    EXPECT_TRUE(test::ShowsBox(run.Shot("box"), "Chyba"_cp, "Jméno souboru nesmí být prázdné."_cp));
}

// The fixture file carries bytes that nothing reads and stale pixel sizes; a file the
// program wrote has neither.
bool WrittenByTheProgram(const Bytes& file) {
    if (file.size() != 273u * 5) return false;
    for (std::size_t i = 16; i < 273; ++i)
        if (file[i] != 0) return false;
    return test::WordAt(file, 273 + 8) == 102 && test::WordAt(file, 273 + 10) == 51;
}

TEST(SaveCommand, OnANamedDesignRewritesItsFileWithoutAQuestion) {
    TestDirectory dir;
    test::WriteBytes("plan.rzv", test::FixtureDesignFile());
    auto run = RunLoop(OpenFirst + "snap before\nkey alt+u\nwait 800\nsnap after\n", false);
    EXPECT_TRUE(WrittenByTheProgram(test::ReadBytes("plan.rzv")));
    EXPECT_EQ(TheDesign.room.DesignFileName, "plan");
    EXPECT_TRUE(SameScreen(run.Shot("before"), run.Shot("after"))) << "no box stood open";
}

// A design copied from an old disk: listed first by name, opened, and written back
// under its own name, as is its picture.
TEST(SaveCommand, ADesignNamedInCapitalsIsWrittenBackUnderItsName) {
    TestDirectory dir;
    test::WriteBytes("PLAN.RZV", test::FixtureDesignFile());
    test::WriteBytes("PLAN.PCX", {});
    test::WriteBytes("zahrada.rzv", {});
    auto run = RunLoop(OpenFirst + "key alt+u\nwait 800\nkey alt+t\nwait 300\nkey enter\nwait 600\nkey enter\n"
                       "wait 300\nkey esc\nwait 300\n", false);
    EXPECT_EQ(TheDesign.room.DesignFileName, "PLAN");
    EXPECT_TRUE(WrittenByTheProgram(test::ReadBytes("PLAN.RZV")));
    EXPECT_EQ(test::ReadBytes("PLAN.PCX").size(), 128u + 480 * 160) << "after the overwrite question";
    EXPECT_EQ(test::EntryNames(dir.Path()), (std::vector<std::string>{"PLAN.PCX", "PLAN.RZV", "zahrada.rzv"}));
}

struct Overwrite {
    const char* name;
    const char* answer;
    bool replaced;
};

void PrintTo(const Overwrite& c, std::ostream* os) { *os << c.name; }

class SaveAsOverwrite : public testing::TestWithParam<Overwrite> {};

TEST_P(SaveAsOverwrite, AnExistingFileIsReplacedOnlyAfterAno) {
    const Overwrite& c = GetParam();
    TestDirectory dir;
    test::WriteBytes("plan.rzv", test::FixtureDesignFile());
    auto run = RunLoop(NewRoom300x200 + "key alt+j\nwait 300\ntype plan\nkey enter\nwait 1500\nsnap box\n" + c.answer +
                           "\nwait 800\n",
                       true);
    const Room room = TheDesign.room;
    const Bytes file = test::ReadBytes("plan.rzv");
    if (c.replaced) {
        EXPECT_EQ(file.size(), 273u);
        EXPECT_EQ(test::WordAt(file, 0), 300);
    } else {
        EXPECT_EQ(file, test::FixtureDesignFile());
    }
    // The name is the design's only once a file was written under it.
    EXPECT_EQ(room.DesignNamed, c.replaced);
    EXPECT_EQ(room.DesignFileName, c.replaced ? "plan" : "");
    EXPECT_TRUE(test::ShowsBox(run.Shot("box"), "Potvrzení"_cp, "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp,
                               true));
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveAsOverwrite,
                         testing::Values(Overwrite{"Ano", "key enter", true}, Overwrite{"ClickAno", "click left 180 264", true},
                                         Overwrite{"Ne", "key esc", false}, Overwrite{"ClickNe", "click left 458 264", false}),
                         test::CaseName());

// A link under the name counts as a file even when it leads nowhere: the question
// comes first, and "Ano" puts the design in the link's place, not where it led.
TEST(SaveAsCommand, DanglingLinkUnderTheNameIsAskedAboutFirst) {
    TestDirectory dir;
    std::filesystem::create_symlink("gone/ro.rzv", "ro.rzv");
    auto run = RunLoop(NewRoom300x200 + SaveAs("ro") + "snap box\nkey enter\nwait 800\n", true);
    EXPECT_EQ(TheDesign.room.DesignFileName, "ro");
    EXPECT_TRUE(test::ShowsBox(run.Shot("box"), "Potvrzení"_cp, "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp,
                               true));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status("ro.rzv")));
    EXPECT_EQ(test::WordAt(test::ReadBytes("ro.rzv"), 0), 300);
    EXPECT_FALSE(std::filesystem::exists("gone"));
}

TEST(SaveAsCommand, ThenSaveWritesToTheNewNameWithoutAQuestion) {
    TestDirectory dir;
    test::WriteBytes("plan.rzv", test::FixtureDesignFile());
    // Piece 1 of the fixture lies at (150, 100), 102 x 51; it is moved between the saves.
    auto run = RunLoop(OpenFirst + SaveAs("other") +
                           "move 200 125\ndown left\nmove 250 175\nup left\nwait 600\nsnap before\nkey alt+u\nwait 800\n"
                           "snap after\n",
                       true);
    EXPECT_EQ(test::ReadBytes("plan.rzv"), test::FixtureDesignFile()) << "the opened file is left alone";
    const Bytes other = test::ReadBytes("other.rzv");
    ASSERT_EQ(other.size(), 273u * 5);
    EXPECT_EQ(TheDesign.furniture[1].Left, 200);
    EXPECT_EQ(test::WordAt(other, 273 + 12), 200);
    EXPECT_EQ(test::WordAt(other, 273 + 14), 150);
    EXPECT_EQ(TheDesign.room.DesignFileName, "other");
    EXPECT_TRUE(SameScreen(run.Shot("before"), run.Shot("after")));
}

struct OpenCase {
    const char* name;
    const char* answer;
    bool replaced;
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class OpenAfterQuestion : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenAfterQuestion, NeLeavesTheDesignItsNameAndTheScreen) {
    const OpenCase& c = GetParam();
    TestDirectory dir;
    test::WriteBytes("plan.rzv", test::FixtureDesignFile());
    test::WriteBytes("mine.rzv", test::HeaderBytes(300, 200, 0, 0, 0));
    auto run = RunLoop("key alt+o\nwait 300\n" + ClickRowOf("mine") + "key enter\nwait 600\nsnap before\nkey alt+o\nwait 300\n" +
                           ClickRowOf("plan") + "key enter\nwait 600\nsnap question\n" + c.answer + "\nwait 800\nsnap after\n",
                       true);
    const Room room = TheDesign.room;
    EXPECT_TRUE(room.RoomExists);
    EXPECT_TRUE(room.DesignNamed);
    if (c.replaced) {
        EXPECT_EQ(room.WidthCm, 500);
        EXPECT_EQ(room.DesignFileName, "plan");
        EXPECT_EQ(TheDesign.furniture.count, 2);
        EXPECT_EQ(TheDesign.furniture[1].WidthPx, 102);
        EXPECT_FALSE(SameScreen(run.Shot("before"), run.Shot("after")));
    } else {
        EXPECT_EQ(room.WidthCm, 300);
        EXPECT_EQ(room.DesignFileName, "mine");
        EXPECT_EQ(TheDesign.furniture.count, 0);
        EXPECT_TRUE(SameScreen(run.Shot("before"), run.Shot("after")));
    }
    EXPECT_TRUE(test::ShowsBox(run.Shot("question"), "Potvrzení"_cp, "Otevřít uloženou místnost ?"_cp, true));
}

INSTANTIATE_TEST_SUITE_P(Answers, OpenAfterQuestion,
                         testing::Values(OpenCase{"Ne", "key esc", false}, OpenCase{"Ano", "key enter", true}),
                         test::CaseName());

TEST(OpenCommand, DamagedFileIsReportedBeforeAnyQuestionAndTheDesignStays) {
    TestDirectory dir;
    test::WriteBytes("bad.rzv", test::HeaderBytes(500, 400, 0, 0, 0, 129));
    test::WriteBytes("mine.rzv", test::HeaderBytes(300, 200, 0, 0, 0));
    auto run = RunLoop("key alt+o\nwait 300\n" + ClickRowOf("mine") + "key enter\nwait 600\nsnap before\nkey alt+o\nwait 300\n" +
                           ClickRowOf("bad") +
                           "key enter\nwait 600\nsnap box\nkey enter\nwait 600\nsnap after\n",
                       true);
    EXPECT_EQ(TheDesign.room.WidthCm, 300);
    EXPECT_TRUE(TheDesign.room.RoomExists);
    EXPECT_EQ(TheDesign.room.DesignFileName, "mine");
    EXPECT_TRUE(TheDesign.room.DesignNamed);
    EXPECT_TRUE(SameScreen(run.Shot("before"), run.Shot("after")));
    EXPECT_TRUE(test::ShowsBox(run.Shot("box"), "Chyba"_cp, "Chybná verze souboru !"_cp));
}

TEST(OpenCommand, WithNoDesignFileOnlyTellsSo) {
    TestDirectory dir;
    auto run = RunLoop(NewRoom300x200 + "snap before\nkey alt+o\nwait 600\nsnap box\nkey enter\nwait 600\nsnap after\n",
                       true);
    EXPECT_EQ(TheDesign.room.WidthCm, 300);
    EXPECT_TRUE(TheDesign.room.RoomExists);
    EXPECT_TRUE(SameScreen(run.Shot("before"), run.Shot("after")));
    EXPECT_TRUE(test::ShowsBox(run.Shot("box"), "Chyba"_cp, "Na disku není uložen žádný soubor s návrhem."_cp));
}

// A file whose name is UTF-8 is listed in the program's letters, and opened, saved and
// exported under its own name; the export's notice shows the name as the list does.
TEST(OpenCommand, Utf8FileNameIsUsedAsItIsAndShownInTheProgramsLetters) {
    TestDirectory dir;
    const std::string real = "kuchyň";
    test::WriteBytes(real + ".rzv", test::HeaderBytes(300, 200, 0, 0, 0));
    auto run = RunLoop(OpenFirst + "key alt+u\nwait 800\nkey alt+t\nwait 600\nkey enter\nwait 600\nsnap box\n"
                       "key enter\nwait 600\n", true);
    EXPECT_EQ(TheDesign.room.DesignFileName, real);
    EXPECT_EQ(TheDesign.room.WidthCm, 300);
    EXPECT_EQ(test::EntryNames(), (std::vector<std::string>{real + ".pcx", real + ".rzv"}));
    EXPECT_TRUE(test::ShowsBox(run.Shot("box"), "Informace"_cp, "Návrh byl uložen jako kuchyň.pcx"_cp));
}

// Items no editor would make: off the screen, of the largest sizes, on no wall, with
// every StateCode digit and names of any bytes. They are taken as stored, drawn,
// clicked at, printed and saved again without harm.
test::Bytes StrangeFile() {
    using test::ItemBytes;
    std::string allBytes, highBytes(255, char(0xFF));
    for (int c = 0; c < 255; ++c) allBytes.push_back(static_cast<char>(c));
    test::Bytes file = test::HeaderBytes(500, 400, 5, 4, 30);
    file = test::Join({file,
                       ItemBytes({65535, 65535, 0, 0, 0, 0, 65535, 65535, highBytes, 255}),
                       ItemBytes({9999, 1, 7, 7, 0, 0, 600, 400, allBytes, 99}),
                       ItemBytes({0, 0, 0, 0, 0, 0, 0, 0, "", 22}),
                       ItemBytes({100, 50, 0, 0, 0, 0, 200, 150, "Stůl"_cp.data(), 2}),
                       ItemBytes({400, 300, 0, 0, 0, 0, 65000, 60, "x", 12}),
                       ItemBytes({90, 12, 100, 12, 0, 0, 65000, 10, "", 99}),
                       ItemBytes({60000, 12, 0, 0, 0, 0, 0, 470, "", 21}),
                       ItemBytes({90, 12, 0, 0, 0, 0, 300, 300, "", 0}),
                       ItemBytes({12, 65535, 0, 0, 0, 0, 530, 65535, "", 32})});
    for (int k = 0; k < 30; ++k)
        file = test::Join({file, ItemBytes({static_cast<uint16_t>(k * 2000), 12, 0, 0, 0, 0,
                                            static_cast<uint16_t>(65535 - k), static_cast<uint16_t>(k * 20), "",
                                            static_cast<uint8_t>(k * 9)})});
    return file;
}

TEST(OpenCommand, StrangeItemsAreTakenAsStoredAndHarmNothing) {
    TestDirectory dir;
    const test::Bytes stored = StrangeFile();
    test::WriteBytes("odd.rzv", stored);
    const std::string closeMenu = "click left 5 5\nwait 300\n";
    auto run = RunLoop(OpenFirst + "snap opened\nkey alt+u\nwait 600\n"
                       "click right 220 170\nwait 300\n" + closeMenu +   // the furniture menu
                       "click right 300 64\nwait 300\n" + closeMenu +    // a wall band
                       "click right 320 300\nwait 300\n" + closeMenu +   // the floor
                       "click right 5 470\nwait 300\n" + closeMenu +
                       "click right 630 20\nwait 300\n" + closeMenu +
                       "key alt+t\nwait 600\nsnap printed\nkey esc\nwait 600\n"
                       "move 220 170\ndown left\nmove 240 200\nup left\nwait 600\nsnap dragged\n"
                       "key alt+m\nwait 300\nclick left 400 300\nmove 450 320\nclick left 450 320\nclick left 450 320\n"
                       "wait 600\nsnap end\n",
                       false);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(TheDesign.room.DesignFileName, "odd");
    EXPECT_EQ(TheDesign.furniture.count, 5);
    EXPECT_EQ(TheDesign.doors.count, 4);
    EXPECT_EQ(TheDesign.windows.count, 30);
    EXPECT_EQ(TheDesign.furniture[1].WidthPx, 55836);  // 65535 cm at 0.852 px per cm
    // Saved again, every record is the stored one but for the recomputed pixel sizes.
    const test::Bytes saved = test::ReadBytes("odd.rzv");
    ASSERT_EQ(saved.size(), stored.size());
    for (std::size_t r = 1; r < saved.size() / 273; ++r)
        for (std::size_t i = 0; i < 273; ++i) {
            if (i >= 8 && i < 12) continue;
            if (i > 16u + stored[r * 273 + 16] && i < 272) continue;  // behind the name
            ASSERT_EQ(saved[r * 273 + i], stored[r * 273 + i]) << "record " << r << " byte " << i;
        }
    // The piece in the room still looks like itself, moved by the drag; the measuring
    // tool has gone again.
    EXPECT_EQ(test::At(run.Shot("opened"), 200, 150), LightGreen);
    EXPECT_EQ(TheDesign.furniture[4].Left, 220);
    EXPECT_EQ(TheDesign.furniture[4].Top, 180);
    EXPECT_TRUE(SameScreen(run.Shot("dragged"), run.Shot("end")));
}

// The whole program, as a user would drive it: a room with a door saved, another room
// made, the first one opened again.
TEST(FileScript, SavedDesignComesBackThroughTheOpenDialog) {
    auto run = test::RunProgram(NewRoom500x400 +
                                "click right 200 64\nclick left 230 75\ntype 90\nkey tab\ntype 50\nkey enter\nwait 1500\n"
                                "snap saved\n" + SaveAs("plan") + NewRoom300x200 + OpenFirst + "wait 300\nsnap opened\n");
    EXPECT_EQ(run.exitCode, 3);
    const test::Bytes file = test::ReadBytes(run.dir / "plan.rzv");
    ASSERT_EQ(file.size(), 273u * 2);
    EXPECT_EQ(test::WordAt(file, 14), 1);  // one door
    EXPECT_EQ(test::WordAt(file, 273 + 0), 90);
    EXPECT_EQ(TheDesign.room.WidthCm, 500);
    EXPECT_EQ(TheDesign.doors.count, 1);
    EXPECT_EQ(TheDesign.room.DesignFileName, "plan");
    EXPECT_TRUE(SameScreen(run.Shot("saved"), run.Shot("opened")));
}

// The main menu (at 489, 314 in the screen's corner) reaches the same commands.
TEST(FileScript, MainMenuSavesAsAndOpens) {
    auto run = test::RunProgram(NewRoom500x400 + "key f10\nwait 600\nclick left 539 394\nwait 600\ntype menu_1\nkey enter\n"
                                "wait 1500\n" + NewRoom300x200 + "key f10\nwait 600\nmove 539 354\nwait 300\nclick left 539 354\nwait 600\n"
                                "key enter\nwait 800\n");
    EXPECT_EQ(test::ReadBytes(run.dir / "menu_1.rzv").size(), 273u);
    EXPECT_EQ(TheDesign.room.WidthCm, 500);
    EXPECT_TRUE(TheDesign.room.DesignNamed);
    EXPECT_EQ(TheDesign.room.DesignFileName, "menu_1");
}

}  // namespace
}  // namespace zar
