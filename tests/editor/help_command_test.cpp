// The help command: the page with its "Zpět" button, only that leaving it, input made
// meanwhile left for the event loop, and the working screen put back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "editor/help_command.h"
#include "editor/run_helpers.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "platform/keyboard.h"
#include "render/fixtures.h"
#include "render/icons.h"
#include "render/toolbar.h"
#include "script/headless_session.h"
#include "support/pixels.h"
#include "support/reference_image.h"
#include "ui/modal_fixture.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace zar {
namespace {

using namespace test;

// The page as the command shows it, with its button, as kept.
TEST(HelpCommand, ShowsThePageWithItsButton) {
    // The script only parks the pointer, so the command is still waiting when the input runs out.
    // StillOpen has to report true here, and the page is examined as it stands at that moment.
    HeadlessSession session("move 5 5");
    FreshScreen();
    // The pattern gives the page something to cover; on a black screen, a part the page failed to
    // paint could go unnoticed.
    PaintPattern();
    EXPECT_TRUE(StillOpen([] { HelpCommand(); }));
    EXPECT_TRUE(MatchesReference("editor/help-page"));
}

TEST(HelpCommand, ZpetIsAPushButtonAtTheBottomRight) {
    HeadlessSession session("move 5 5");
    FreshScreen();
    EXPECT_TRUE(StillOpen([] { HelpCommand(); }));
    // The button spans x 500 to 570 and y 450 to 470. Its outline is black, and one pixel inside
    // that the bevel is white at left and top and dark grey at right and bottom, which is the
    // raised state.
    EXPECT_EQ(GetPixel(500, 450), Black) << "cut corner";
    EXPECT_EQ(GetPixel(501, 450), Black);
    EXPECT_EQ(GetPixel(500, 451), Black);
    EXPECT_EQ(GetPixel(570, 460), Black);
    EXPECT_EQ(GetPixel(535, 470), Black);
    EXPECT_EQ(GetPixel(501, 460), White);
    EXPECT_EQ(GetPixel(535, 451), White);
    EXPECT_EQ(GetPixel(569, 460), DarkGray);
    EXPECT_EQ(GetPixel(535, 469), DarkGray);
    EXPECT_EQ(GetPixel(503, 453), LightGray);
    SetTextStyle(SmallFont, HorizDir, 5);
    // Ink gives the pixels that drawing the caption sets, so the page is compared with the same
    // call at the same place. The font is chosen first because the lambda sets none, and an empty
    // result must fail, or the loop below would pass without checking anything.
    auto caption = Ink([] { ButtonCaption(500, 450, 70, "Zpět"_cp); });
    ASSERT_FALSE(caption.empty());
    for (Point p : caption) EXPECT_EQ(GetPixel(p.x, p.y), Black) << p.x << "," << p.y;
}

// The screen without a room: black but for the toolbar.
bool EmptyWorkingScreen() {
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x) {
            // Each icon covers 16 x 16 pixels, for example x 579 to 594 and y 449 to 464. These
            // squares are left out of the black check and compared with their icons afterwards.
            bool icon = y >= 449 && y < 465 && ((x >= 20 && x < 36) || (x >= 579 && x < 595) || (x >= 609 && x < 625));
            if (!icon && GetPixel(x, y) != Black) return false;
        }
    return ShowsIcon(Screen(), 609, 449, IconMenu) && ShowsIcon(Screen(), 579, 449, IconHelp) &&
           ShowsIcon(Screen(), 20, 449, IconMeasure);
}

TEST(HelpCommand, OnlyALeftClickOnZpetLeavesIt) {
    // The corners show that both ends of the button's range count, and 499, 571, 449 and 471 are
    // the first coordinates outside it. The click at (585, 455) lands where the toolbar has its
    // help icon on the working screen, which must mean nothing while the page is up.
    struct Case { const char* input; bool leaves; } cases[] = {
        {"click left 500 450", true},  {"click left 570 470", true},  {"click left 500 470", true},
        {"click left 570 450", true},  {"click left 535 460", true},  {"click left 499 460", false},
        {"click left 571 460", false}, {"click left 535 449", false}, {"click left 535 471", false},
        {"click right 535 460", false}, {"key esc", false},            {"key enter", false},
        {"key f1", false},             {"click left 585 455", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The final wait lets the button show its press and the command return. If the script ran
        // out sooner, a click that does leave would be counted as still open.
        HeadlessSession session(std::string("pace 50\n") + c.input + "\nwait 300");
        FreshScreen();
        PaintPattern();
        bool open = StillOpen([] { HelpCommand(); });
        EXPECT_EQ(open, !c.leaves);
        if (open) {
            EXPECT_TRUE(ShowsIcon(Screen(), 10, 10, IconHelp)) << "still the help page";
            // This bevel pixel is white while the button is raised and dark grey while it is
            // pressed.
            EXPECT_EQ(GetPixel(501, 460), White) << "Zpět not pressed";
        } else {
            EXPECT_TRUE(EmptyWorkingScreen());
            // The command returns with the pointer hidden, so showing it again is up to the
            // caller.
            EXPECT_FALSE(CursorShown);
        }
    }
}

TEST(HelpCommand, KeysAndRightPressesMadeMeanwhileStayPending) {
    HeadlessSession session("pace 50\nkey esc\nkey enter\nkey f1\nclick right 300 300\nclick left 535 460\nwait 300");
    FreshScreen();
    HelpCommand();
    // Three keys give four codes, because F1 arrives as a 0 followed by its scan code. They must
    // come out in the order typed.
    const uint8_t pending[] = {27, 13, 0, ScanF1};
    for (uint8_t code : pending) {
        ASSERT_TRUE(KeyPressed());
        EXPECT_EQ(ReadKey(), code);
    }
    EXPECT_FALSE(KeyPressed());
    EXPECT_EQ(PressCount(RightButton), 1);
}

TEST(HelpCommand, ZpetShowsPressedForAHundredMilliseconds) {
    // The shorter pace after the click puts the snapshot about 60 ms into the press, inside the
    // 100 ms for which it shows.
    HeadlessSession session("pace 50\nclick left 535 460\npace 60\nsnap pressed\nwait 300", SnapOptions());
    FreshScreen();
    uint64_t start = session.Now();
    HelpCommand();
    // 50 ms of pace before the click and 100 ms of press add up to 150.
    EXPECT_GE(session.Now() - start, 150u);
    Pixels shot = ReadSnap("pressed");
    // Pressing swaps the bevel's two colours, so these four pixels are the reverse of the raised
    // button's.
    EXPECT_EQ(At(shot, 501, 460), DarkGray);
    EXPECT_EQ(At(shot, 535, 451), DarkGray);
    EXPECT_EQ(At(shot, 569, 460), White);
    EXPECT_EQ(At(shot, 535, 469), White);
    EXPECT_NE(At(shot, 30, 20), Black) << "the page is still there";
}

TEST(HelpCommand, LeavingPutsBackThePlanWithDoorSwingsAndGridDots) {
    HeadlessSession session("pace 50\nclick left 535 460\nwait 300");
    FreshScreen();
    MakeRoom(500, 400);
    AddDoor(Half::TopLeft, 90, 50, 1);
    AddDoor(Half::RightLower, 80, 40, 2);
    AddWindow(Half::BottomLeft, 120, 100);
    AddPiece(200, 150, 100, 60, 0, "Stůl"_cp);
    RedrawScreen();
    Pixels plan = CopyScreen();
    // With the screen wiped after the copy, whatever matches below must have been drawn by the
    // command itself.
    ClearDevice();
    HelpCommand();
    EXPECT_EQ(Differences(plan, CopyScreen(), 0, 0, ScreenWidth - 1, ScreenHeight - 1), 0);
    // What a partial redraw would miss: the grid's dots on the floor and the swings' arcs.
    const Room& room = TheDesign.room;
    // This checks the expected picture, not the result: two bare floors would be equal as well. It
    // counts the pixels strictly inside the inner wall lines that are not black.
    int floorInk = 0;
    for (long y = room.Top + 1; y < room.Top + room.HeightPx; ++y)
        for (long x = room.Left + 1; x < room.Left + room.WidthPx; ++x) floorInk += At(plan, x, y) != Black;
    EXPECT_GT(floorInk, 500);
}

TEST(HelpCommand, LeavingWithoutARoomShowsTheEmptyScreenWithTheToolbar) {
    HeadlessSession session("pace 50\nclick left 535 460\nwait 300");
    FreshScreen();
    PaintPattern();
    HelpCommand();
    EXPECT_TRUE(EmptyWorkingScreen());
}

// Through the event loop: F1 and the help icon open it; an F1 typed on the page opens it
// again once it has been left; Esc and Enter there change nothing.
TEST(HelpCommand, F1TypedOnThePageReopensItAfterLeaving) {
    // The second F1, Esc and Enter wait unread while the page is up. The click leaves it, the loop
    // then reads F1 and opens the page again, and Esc and Enter are left for the loop after the
    // second leaving, where they do nothing. The last click opens the page from the toolbar's help
    // icon.
    auto run = RunLoop("key f1\nwait 400\nsnap first\nkey f1\nkey esc\nkey enter\nwait 400\nsnap still\n"
                       "click left 535 460\nwait 800\nsnap again\nclick left 535 460\nwait 800\nsnap left\n"
                       "click left 585 455\nwait 400\nsnap icon\n",
                       true);
    for (const char* name : {"first", "still", "again", "icon"}) {
        Framebuffer fb = run.Shot(name);
        EXPECT_TRUE(ShowsIcon(fb, 10, 10, IconHelp)) << name;
        EXPECT_TRUE(ShowsIcon(fb, 565, 366, IconMeasure)) << name;
    }
    Framebuffer left = run.Shot("left");
    // The help icon is drawn at (10, 10) on the page and at (579, 449) in the toolbar, so its
    // place tells which screen is showing.
    EXPECT_FALSE(ShowsIcon(left, 10, 10, IconHelp));
    EXPECT_TRUE(ShowsIcon(left, 579, 449, IconHelp));
}

}  // namespace
}  // namespace zar
