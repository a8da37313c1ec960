// The idle run: when a poll may sleep until input. Driven through the headless backend,
// which keeps the run by the window backend's rule on its virtual clock.
#include <gtest/gtest.h>

#include "platform/idle_run.h"
#include "gfx/colours.h"
#include "gfx/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "script/headless_session.h"

namespace zar {
namespace {

TEST(IdleRun, CompleteAfterItsLengthOfEmptyPollsAndRestartedByInputOrDelay) {
    IdleRun run;
    for (int i = 1; i < IdleRunLength; ++i) EXPECT_FALSE(NoteEmptyPoll(run)) << i;
    EXPECT_TRUE(NoteEmptyPoll(run));
    EXPECT_TRUE(NoteEmptyPoll(run));  // and stays complete
    RestartIdleRun(run);
    EXPECT_FALSE(IdleRunComplete(run));
    EXPECT_FALSE(NoteEmptyPoll(run));
}

// A loop that polls `polls` times between delays, for three passes; input may arrive.
int HeldBackDelays(const char* script, int polls) {
    HeadlessSession session(script);
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < polls; ++i) KeyPressed();
        Delay(10);
    }
    return session.Platform().HeldBack();
}

TEST(IdleRun, ADelayAfterACompleteRunWithoutInputIsHeldBack) {
    EXPECT_EQ(HeldBackDelays("wait 1000", IdleRunLength - 1), 0);
    EXPECT_EQ(HeldBackDelays("wait 1000", IdleRunLength), 3);
    // Input within the run starts it again: keys at 20 and 60 ms fall into the first two
    // passes (each IdleRunLength + 10 ms long), the third has none.
    EXPECT_EQ(HeldBackDelays("pace 20\nkey a\npace 40\nkey b\nwait 1000", IdleRunLength), 1);
}

// A loop without a clock that acts after `polls` empty polls, then polls on.
int HeldBackActions(int polls, void (*action)()) {
    HeadlessSession session("wait 1000");
    for (int i = 0; i < polls; ++i) KeyPressed();
    action();
    KeyPressed();
    return session.Platform().HeldBack();
}

TEST(IdleRun, DrawingOrShowingTheArrowAfterACompleteRunWithoutInputIsHeldBack) {
    void (*const actions[])() = {[] { PutPixel(1, 1, White); }, [] { DriverShowCursor(); }};
    for (auto action : actions) {
        EXPECT_EQ(HeldBackActions(IdleRunLength - 1, action), 0);
        EXPECT_EQ(HeldBackActions(IdleRunLength, action), 1);
    }
}

// Ten turns of a loop paced by DelayTurn: each reads one key, if one waits, and draws a
// pixel for it; `always` draws one in every turn as well.
int HeldBackTurns(const char* script, bool always) {
    HeadlessSession session(script);
    for (int turn = 0; turn < 10; ++turn) {
        DelayTurn(150);
        if (KeyPressed()) PutPixel(ReadKey(), 1, White);
        if (always) PutPixel(turn, 2, White);
    }
    return session.Platform().HeldBack();
}

TEST(IdleRun, ATurnWithNothingArrivedAndNothingWaitingMustDoNothing) {
    // Two keys come in one turn: the second still waits for the turn after.
    const char* keys = "pace 200\nkey a\npace 1\nkey b\nwait 3000";
    EXPECT_EQ(HeldBackTurns(keys, false), 0);
    EXPECT_EQ(HeldBackTurns("wait 3000", false), 0);
    // Drawing without input in the turns the window backend would sleep through.
    EXPECT_GT(HeldBackTurns(keys, true), 0);
}

}  // namespace
}  // namespace zar
