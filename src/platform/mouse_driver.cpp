/*
 * Keeps one shared mouse state between the backends, which feed in moves and buttons, and the
 * program, which queries it. The position, press and motion queries poll the backend first, so
 * they answer with fresh input. Press counts and motion add up between queries and are cleared by
 * being read.
 */
#include "platform/mouse_driver.h"

#include <algorithm>

#include "platform/backend.h"

namespace zar {
namespace {

MouseDriverState state;

long Clamp(long v, long lo, long hi) { return std::max(lo, std::min(v, hi)); }

// Motion beyond the 16-bit range is cut to its limit and the excess dropped: 40000 is returned as
// 32767, and the counter still restarts at 0.
int16_t TakeCounter(long& counter) {
    long v = Clamp(counter, -32768, 32767);
    counter = 0;
    return static_cast<int16_t>(v);
}

bool ValidButton(int button) { return button >= 0 && button < DriverButtons; }

}  // namespace

MouseDriverState& MouseDriver() { return state; }
void ResetMouseDriver() { state = MouseDriverState{}; }

void DriverUserMove(long x, long y) {
    x = Clamp(x, state.minX, state.maxX);
    y = Clamp(y, state.minY, state.maxY);
    // The motion is the difference from the old position, so it must be added before x and y are
    // overwritten. Pushing against the edge of the range adds nothing.
    state.motionX += x - state.x;
    state.motionY += y - state.y;
    state.x = x;
    state.y = y;
}

void DriverUserButton(int button, bool down) {
    if (!ValidButton(button)) return;
    uint8_t bit = static_cast<uint8_t>(1u << button);
    // Every press counts, even one reported while the button is already down (a script
    // may say `down` twice); a real mouse never does that.
    if (down) {
        if (state.pressCount[button] < 0xFFFF) ++state.pressCount[button];
        state.lastPressX[button] = state.x;
        state.lastPressY[button] = state.y;
    }
    state.buttons = down ? (state.buttons | bit) : (state.buttons & ~bit);
}

bool DriverReset() {
    bool installed = CurrentBackend().MousePresent();
    // The fresh state says installed by default and hides the cursor, so the backend's answer is
    // put back afterwards.
    state = MouseDriverState{};
    state.installed = installed;
    CurrentBackend().CursorVisibilityChanged(false);
    return installed;
}

void DriverShowCursor() {
    // The level never rises above 0, so extra shows are not saved up, while hides are: after two
    // hides from 0, only the second show makes the cursor visible. The backend hears only of real
    // changes.
    if (state.cursorLevel < 0 && ++state.cursorLevel == 0) CurrentBackend().CursorVisibilityChanged(true);
}

void DriverHideCursor() {
    if (state.cursorLevel-- == 0) CurrentBackend().CursorVisibilityChanged(false);
}

bool DriverCursorVisible() { return state.cursorLevel == 0; }

void DriverPosition(long& x, long& y, uint8_t& buttons) {
    NoteCall("mouse position");
    CurrentBackend().Poll();
    x = state.x;
    y = state.y;
    buttons = state.buttons;
}

void DriverSetPosition(long x, long y) {
    state.x = Clamp(x, state.minX, state.maxX);
    state.y = Clamp(y, state.minY, state.maxY);
    CurrentBackend().WarpPointer(static_cast<int>(state.x), static_cast<int>(state.y));
}

uint16_t DriverPressInfo(int button, long& x, long& y) {
    NoteCall("mouse press information");
    CurrentBackend().Poll();
    if (!ValidButton(button)) { x = y = 0; return 0; }
    uint16_t count = state.pressCount[button];
    state.pressCount[button] = 0;
    x = state.lastPressX[button];
    y = state.lastPressY[button];
    return count;
}

void DriverSetRangeX(long min, long max) {
    if (min > max) std::swap(min, max);
    state.minX = min;
    state.maxX = max;
    // Setting the position again pulls the pointer into the new range and moves the backend's
    // pointer along with it.
    DriverSetPosition(state.x, state.y);
}

void DriverSetRangeY(long min, long max) {
    if (min > max) std::swap(min, max);
    state.minY = min;
    state.maxY = max;
    DriverSetPosition(state.x, state.y);
}

void DriverMotion(int16_t& dx, int16_t& dy) {
    NoteCall("mouse motion");
    CurrentBackend().Poll();
    dx = TakeCounter(state.motionX);
    dy = TakeCounter(state.motionY);
}

}  // namespace zar
