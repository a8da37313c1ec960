#pragma once
// A stand-in for the PC mouse driver: position, buttons, per-button press counts and
// last press positions, motion counters, a range and a cursor with a show/hide counter.
// The backends feed it; the program asks it through the driver functions below.
#include <cstdint>

namespace zar {

inline constexpr int DriverButtons = 3;

struct MouseDriverState {
    bool installed = true;
    long x = 320, y = 240;
    uint8_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
    uint16_t pressCount[DriverButtons] = {};
    long lastPressX[DriverButtons] = {};
    long lastPressY[DriverButtons] = {};
    long motionX = 0, motionY = 0;
    long minX = 0, maxX = 639, minY = 0, maxY = 479;
    int cursorLevel = -1;  // the cursor is shown while this is 0
};

MouseDriverState& MouseDriver();
void ResetMouseDriver();

// Feeding side, for the backends.
// The user moved the pointer to (x, y): clamped to the range, motion counters grow by
// the distance actually travelled.
void DriverUserMove(long x, long y);
void DriverUserButton(int button, bool down);

// Driver functions, for the program's mouse interface.
bool DriverReset();                        // function 0: true when installed
void DriverShowCursor();                   // function 1
void DriverHideCursor();                   // function 2
void DriverPosition(long& x, long& y, uint8_t& buttons);         // function 3
void DriverSetPosition(long x, long y);    // function 4
// Function 5: the number of presses since the last query (reset by it) and the
// position of the most recent press.
uint16_t DriverPressInfo(int button, long& x, long& y);
void DriverSetRangeX(long min, long max);  // function 7
void DriverSetRangeY(long min, long max);  // function 8
void DriverMotion(int16_t& dx, int16_t& dy);  // function 11
bool DriverCursorVisible();

}  // namespace zar
