// The mouse driver's behaviour as the program sees it through its mouse interface,
// with the pointer and buttons driven by script actions.
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "script/headless_session.h"
#include "ui/mouse.h"

namespace zar {
namespace {

TEST(MousePress, CountIsTakenByAnyQueryButThePositionStays) {
    HeadlessSession session("click left 100 50\nclick right 7 8");
    // Actions come 400 ms apart by default, so both clicks, at 400 and 800, are past.
    Delay(1000);
    EXPECT_EQ(PressCount(LeftButton), 1);
    EXPECT_EQ(PressCount(LeftButton), 0);
    // A rectangle of no width or height still holds its one corner point, as borders count as
    // inside. This makes it a test for an exact position. The count is already taken, but the
    // position remains.
    EXPECT_TRUE(LastPressIn(100, 50, 0, 0, LeftButton));
    EXPECT_EQ(PressCount(LeftButton), 0);

    // LastPress and LastPressIn take the count too.
    uint16_t x = 0, y = 0;
    LastPress(RightButton, x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    EXPECT_EQ(PressCount(RightButton), 0);
}

TEST(MousePress, PositionIsThatOfTheLastPressEver) {
    // The right button goes down without a position of its own, so the press is recorded where the
    // pointer was moved to.
    HeadlessSession session("click left 100 50\nmove 300 300\ndown right\nup right\nwait 2000");
    Delay(3000);
    uint16_t x = 0, y = 0;
    LastPress(LeftButton, x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    LastPress(LeftButton, x, y);  // asking again does not clear it
    EXPECT_EQ(x, 100);
    LastPress(RightButton, x, y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 300);

    session.Queue("click left 20 30");  // at 3600, right after the wait
    // Ends at 3700, just past the click. The earlier left press was already taken by LastPress, so
    // the count is 1.
    Delay(700);
    EXPECT_EQ(PressCount(LeftButton), 1);
    EXPECT_TRUE(LastPressIn(20, 30, 0, 0, LeftButton));
}

TEST(MousePress, PressesDuringOneDelayKeepTheirOwnPositions) {
    HeadlessSession session("pace 10\nclick left 10 10\nwait 100\nclick left 40 40\nmove 300 300\nwait 2000");
    Delay(1000);
    EXPECT_EQ(PressCount(LeftButton), 2);
    EXPECT_TRUE(LastPressIn(40, 40, 0, 0, LeftButton));
    // The pointer has moved on since the second click, so its place and that of the last press
    // must be kept separately.
    EXPECT_TRUE(MouseIn(300, 300, 0, 0));
}

// Each `down` counts a press, also one that comes while the button is still held.
TEST(MousePress, EveryDownCountsEvenWithTheButtonHeld) {
    HeadlessSession session("move 10 10\ndown left\nmove 60 70\ndown left\nwait 500");
    Delay(2000);
    // One bit for each button: 1 is the left and 2 the right.
    EXPECT_EQ(MouseDriver().buttons, 1);
    EXPECT_EQ(PressCount(LeftButton), 2);
    EXPECT_TRUE(LastPressIn(60, 70, 0, 0, LeftButton));
}

TEST(MouseButtons, ClickHoldsTheButtonFiftyMilliseconds) {
    HeadlessSession session("click left 5 5\ndown right\nup right");
    // One millisecond short of the release at 450.
    Delay(449);
    EXPECT_EQ(MouseDriver().buttons, 1);  // pressed at 400
    Delay(1);
    EXPECT_EQ(MouseDriver().buttons, 0);
    // From 450 to 800, where the next action falls.
    Delay(350);
    EXPECT_EQ(MouseDriver().buttons, 2);  // down right at 800
    EXPECT_FALSE(NoButtonDown());
    // The release comes at 1200.
    Delay(400);
    EXPECT_TRUE(NoButtonDown());
}

TEST(MouseIn, ClosedRectangleIncludesAllFourBorders) {
    struct Case { int x, y; bool inside; };
    // The rectangle is given as a corner and a size, 100 + 100 and 200 + 20, so x runs from 100 to
    // 200 and y from 200 to 220, ends included. The points outside miss by one pixel.
    const Case cases[] = {
        {100, 200, true},  {200, 200, true},  {100, 220, true},  {200, 220, true},
        {150, 200, true},  {150, 220, true},  {100, 210, true},  {200, 210, true},
        {99, 210, false},  {201, 210, false}, {150, 199, false}, {150, 221, false},
        {99, 199, false},  {201, 221, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        HeadlessSession session("move " + std::to_string(c.x) + " " + std::to_string(c.y));
        Delay(400);
        EXPECT_EQ(MouseIn(100, 200, 100, 20), c.inside);
        // The same rectangle for a press.
        session.Queue("click left " + std::to_string(c.x) + " " + std::to_string(c.y));
        Delay(400);
        EXPECT_EQ(LastPressIn(100, 200, 100, 20, LeftButton), c.inside);
    }
}

TEST(MouseIn, RectangleAtTheEndOfTheRangeDoesNotWrap) {
    HeadlessSession session("move 5 5");
    Delay(400);
    // 65530 + 10 is 65540, which does not fit in 16 bits and would come out as 4. The pointer near
    // zero must still be outside.
    EXPECT_FALSE(MouseIn(65530, 65530, 10, 10));
}

TEST(MouseCursor, ShowAndHideAreIdempotent) {
    HeadlessSession session;
    ASSERT_TRUE(MouseDetect());
    EXPECT_FALSE(CursorShown);
    EXPECT_FALSE(DriverCursorVisible());
    // If each hide were counted, two of them would need two shows to undo; one show must be
    // enough, and the other way round below.
    ShowMouse(false);
    ShowMouse(false);
    ShowMouse(true);
    EXPECT_TRUE(DriverCursorVisible());
    ShowMouse(true);
    ShowMouse(true);
    ShowMouse(false);
    EXPECT_FALSE(DriverCursorVisible());
    ShowMouse(true);
    EXPECT_TRUE(DriverCursorVisible());
    EXPECT_TRUE(CursorShown);
}

TEST(MouseMotion, CountersGrowByTheTravelOnly) {
    HeadlessSession session("move 330 250\nmove 300 250\nwait 1000\nmove 310 260");
    Delay(400);
    int16_t dx = 0, dy = 0;
    MouseMotion(dx, dy);
    EXPECT_EQ(dx, 10);  // from the start position (320, 240)
    EXPECT_EQ(dy, 10);
    MouseMotion(dx, dy);
    EXPECT_EQ(dx, 0);  // read, so reset
    EXPECT_EQ(dy, 0);
    Delay(400);
    MouseMotion(dx, dy);
    EXPECT_EQ(dx, -30);
    EXPECT_EQ(dy, 0);

    // The wait puts the last move at 1800, so it starts from the corner set here and its travel is
    // the full 310 and 260.
    SetMousePosition(0, 0);  // the program's own move adds nothing
    MouseMotion(dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    Delay(1000);
    MouseMotion(dx, dy);
    EXPECT_EQ(dx, 310);
    EXPECT_EQ(dy, 260);
}

TEST(MouseRange, PointerIsClampedAndMotionIsTheDistanceTravelled) {
    HeadlessSession session("move 500 500\nmove 0 0\nmove 150 120");
    // The pointer starts at (320, 240), outside this range, and being pulled to (200, 150) does
    // not count as travel.
    SetMouseRange(100, 100, 200, 150);
    uint16_t x = 0, y = 0;
    MousePosition(x, y);
    EXPECT_EQ(x, 200);  // the start position is pulled into the range
    EXPECT_EQ(y, 150);
    int16_t dx = 0, dy = 0;
    MouseMotion(dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);

    Delay(400);  // move 500 500: already at the corner
    MousePosition(x, y);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 150);
    MouseMotion(dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);

    Delay(400);  // move 0 0: stops at (100, 100)
    MouseMotion(dx, dy);
    // Travel is counted after clamping: from (200, 150) to (100, 100), not the 200 and 150 to the
    // point the script named.
    EXPECT_EQ(dx, -100);
    EXPECT_EQ(dy, -50);
    EXPECT_TRUE(MouseIn(100, 100, 0, 0));

    Delay(400);
    EXPECT_TRUE(MouseIn(150, 120, 0, 0));
    // Widening the range leaves the pointer where it is.
    SetMouseRange(0, 0, 639, 479);
    EXPECT_TRUE(MouseIn(150, 120, 0, 0));
}

TEST(MouseDetect, NoMouseOptionMeansNoDriver) {
    HeadlessOptions options;
    options.noMouse = true;
    HeadlessSession session({}, options);
    // Set beforehand, so that the check below shows MouseDetect clearing it when there is no
    // driver.
    CursorShown = true;
    EXPECT_FALSE(MouseDetect());
    EXPECT_FALSE(CursorShown);
}

}  // namespace
}  // namespace zar
