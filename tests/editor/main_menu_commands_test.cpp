/*
 * Runs the whole program on scripted keys and clicks and checks the main menu, the quit question
 * and input that must have no effect. RunProgram returns the snapshots, the exit code and the
 * printed text, while TheDesign still holds the design afterwards and is read directly. Positions
 * are absolute screen pixels, so moving a menu or a box means changing both the clicks and the
 * sampled pixels. The waits in the scripts give the program time to draw or to take typed keys
 * before the next action.
 */
#include <gtest/gtest.h>

#include "editor/run_helpers.h"
#include "gfx/colours.h"
#include "gfx/cp852.h"
#include "model/design.h"
#include "render/icons.h"
#include "support/cases.h"
#include "support/pixels.h"

namespace zar {
namespace {

using test::RunProgram;
using test::SameScreen;
using test::ShowsIcon;

constexpr int MenuX = 489, MenuY = 314;  // the main menu, shifted to end at the screen's corner

// The 100 x 20 item whose top is that far below the menu's is hatched.
bool Hatched(const Framebuffer& fb, int itemTop) { return test::Hatched(fb, MenuX + 5, MenuY + itemTop, 100, 20); }

TEST(MainMenu, OpensAtTheCornerWithTheRoomCommandsHatchedWhileThereIsNoRoom) {
    auto run = RunProgram("key f10\nwait 600\nsnap menu\nclick left 520 470\nwait 400\nsnap closed\n");
    Framebuffer menu = run.Shot("menu");
    EXPECT_EQ(menu.pixels[MenuY][MenuX], White);
    // 314 + 165 = 479, the last row of the screen.
    EXPECT_EQ(menu.pixels[MenuY + 165][MenuX + 110], DarkGray);
    EXPECT_EQ(menu.pixels[MenuY + 2][MenuX + 2], LightGray);
    // Items are 20 high, so the steps of 25 after Nový and after Tisknout leave a gap of 5 pixels.
    EXPECT_FALSE(Hatched(menu, 5));   // Nový
    EXPECT_FALSE(Hatched(menu, 30));  // Otevřít
    EXPECT_TRUE(Hatched(menu, 50));   // Uložit
    EXPECT_TRUE(Hatched(menu, 70));   // Uložit jako
    EXPECT_TRUE(Hatched(menu, 90));   // Tisknout
    EXPECT_FALSE(Hatched(menu, 115)); // Konec
    EXPECT_TRUE(ShowsIcon(menu, 609, 449, IconMenuActive));
    // "Nic" closes it; the screen is black but for the toolbar again.
    Framebuffer closed = run.Shot("closed");
    EXPECT_TRUE(ShowsIcon(closed, 609, 449, IconMenu));
    // The scan stops at row 440, above the toolbar icons, which start at 449.
    for (int y = 0; y < 440; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(closed.pixels[y][x], Black) << x << "," << y;
}

TEST(MainMenu, ClickOnTheMenuIconAndNovyMakesARoom) {
    // The second click is 330 - 314 = 16 below the menu's top, within Nový, which covers 5 to 25.
    RunProgram("click left 612 452\nwait 300\nclick left 520 330\nwait 300\ntype 300\nkey tab\ntype 300\nkey enter\nwait 1500\n");
    EXPECT_TRUE(TheDesign.room.RoomExists);
    // 426 pixels for 300 cm is 1.42 pixels per cm.
    EXPECT_EQ(TheDesign.room.WidthPx, 426);
    EXPECT_EQ(TheDesign.room.Top, 26);
}

TEST(MainMenu, OnceARoomExistsSaveAsAndPrintAreOffered) {
    auto run = RunProgram("key alt+n\ntype 500\nkey tab\ntype 400\nkey enter\nwait 1500\nkey f10\nwait 600\nsnap menu\n");
    Framebuffer menu = run.Shot("menu");
    EXPECT_TRUE(Hatched(menu, 50));    // Uložit: the design has no name yet
    EXPECT_FALSE(Hatched(menu, 70));
    EXPECT_FALSE(Hatched(menu, 90));
}

// The quit question: "Opravdu chcete skončit ?" makes the box 188 wide at x = 225.
struct QuitAnswer {
    const char* name;
    const char* input;
    // 0 when the answer ends the program, 3 when the script runs out with the program still
    // running.
    int exitCode;
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const QuitAnswer& c, std::ostream* os) { *os << c.name; }

class Quit : public testing::TestWithParam<QuitAnswer> {};

TEST_P(Quit, AnswerDecidesWhetherTheProgramEnds) {
    const QuitAnswer& c = GetParam();
    auto run = RunProgram(std::string("key alt+k\nwait 600\n") + c.input + "\nwait 600\n");
    EXPECT_EQ(run.exitCode, c.exitCode);
    // The text is printed only on the way out, so a run that goes on must have printed nothing.
    if (c.exitCode == 0)
        EXPECT_EQ(run.output, "Zar v1.40 (b116)\nZAR - navrh rozmisteni nabytku v mistnosti\n");
    else
        EXPECT_EQ(run.output, "");
}

// Code 3 covers both a refused question and one still open, so these cases don't tell the two
// apart.
INSTANTIATE_TEST_SUITE_P(Answers, Quit,
                         testing::Values(QuitAnswer{"Enter", "key enter", 0},
                                         QuitAnswer{"AltA", "key alt+a", 0},
                                         QuitAnswer{"ClickAno", "click left 250 260", 0},
                                         QuitAnswer{"Esc", "key esc", 3},
                                         QuitAnswer{"One", "key 1", 3},
                                         QuitAnswer{"ClickNe", "click left 340 260", 3},
                                         QuitAnswer{"ClickBesideTheButtons", "click left 310 260", 3}),
                         test::CaseName());

// This plain test can share the name Quit because the parameterised ones are registered under
// Answers/Quit.
TEST(Quit, BoxSitsWhereItsWidthRulePutsIt) {
    auto run = RunProgram("key alt+k\nwait 600\nsnap box\n");
    Framebuffer box = run.Shot("box");
    EXPECT_EQ(box.pixels[189][225], White);
    // 225 + 188 = 413, the shaded right edge.
    EXPECT_EQ(box.pixels[289][413], DarkGray);
    EXPECT_EQ(box.pixels[192][228], Green);  // a question's title bar
    EXPECT_TRUE(ShowsIcon(box, 609, 449, IconMenuActive));
    // The whole box, its title with the spelling the program has always had.
    EXPECT_TRUE(test::ShowsBox(box, "Potvzení"_cp, "Opravdu chcete skončit ?"_cp, true));
    // One letter more in the title must not match, which shows that the comparison above really
    // depends on the spelling.
    EXPECT_FALSE(test::ShowsBox(box, "Potvrzení"_cp, "Opravdu chcete skončit ?"_cp, true));
}

TEST(EventLoop, OrdinaryKeysEscAndRoomCommandsWithoutARoomDoNothing) {
    // Alt+T and Alt+M are the print and measure commands, and (25, 455) is on the measure icon.
    // With no room, each must leave the screen unchanged to the pixel.
    auto run = RunProgram("snap before\ntype abc\nkey esc\nkey enter\nkey alt+t\nkey alt+m\nkey f9\n"
                          "click left 25 455\nclick right 320 240\nwait 600\nsnap after\n");
    Framebuffer before = run.Shot("before"), after = run.Shot("after");
    EXPECT_TRUE(SameScreen(before, after));
    EXPECT_FALSE(TheDesign.room.RoomExists);
}

}  // namespace
}  // namespace zar
