/*
 * Turns the driver's long coordinates into 16-bit ones and tests them against rectangles.
 * MousePosition and LastPress each supply a point, and MouseIn and LastPressIn pass it to one
 * shared closed-rectangle check. CursorShown is the state held between calls: MouseDetect resets
 * it and ShowMouse keeps it in step with what the driver was last told.
 */
#include "ui/mouse.h"

#include "platform/mouse_driver.h"

namespace zar {

bool CursorShown = false;

namespace {

// With x = 65500 and w = 100 a 16-bit right edge would wrap to 64; in 32 bits it is 65600, so px =
// 65510 counts as inside.
bool InClosedRect(uint16_t px, uint16_t py, uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
    // Widened so that x + w cannot wrap.
    return x <= px && uint32_t{px} <= uint32_t{x} + w && y <= py && uint32_t{py} <= uint32_t{y} + h;
}

uint16_t Word(long v) { return static_cast<uint16_t>(v); }

}  // namespace

bool MouseDetect() {
    bool installed = DriverReset();
    // Starting again from hidden lets the next ShowMouse(true) reach the driver even if the flag
    // was set before.
    CursorShown = false;
    return installed;
}

void ShowMouse(bool on) {
    if (on && !CursorShown) {
        DriverShowCursor();
        CursorShown = true;
    } else if (!on && CursorShown) {
        DriverHideCursor();
        CursorShown = false;
    }
}

void MousePosition(uint16_t& x, uint16_t& y) {
    long px, py;
    uint8_t buttons;
    DriverPosition(px, py, buttons);
    x = Word(px);
    y = Word(py);
}

uint8_t MouseButtons() {
    long px, py;
    uint8_t buttons;
    DriverPosition(px, py, buttons);
    return buttons;
}

bool NoButtonDown() { return MouseButtons() == 0; }

void SetMousePosition(uint16_t x, uint16_t y) { DriverSetPosition(x, y); }

void LastPress(int button, uint16_t& x, uint16_t& y) {
    long px, py;
    DriverPressInfo(button, px, py);
    x = Word(px);
    y = Word(py);
}

uint16_t PressCount(int button) {
    long px, py;
    return DriverPressInfo(button, px, py);
}

void SetMouseRange(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
    DriverSetRangeX(x1, x2);
    DriverSetRangeY(y1, y2);
}

void MouseMotion(int16_t& dx, int16_t& dy) { DriverMotion(dx, dy); }

bool LastPressIn(uint16_t x, uint16_t y, uint16_t w, uint16_t h, int button) {
    uint16_t px, py;
    LastPress(button, px, py);
    return InClosedRect(px, py, x, y, w, h);
}

bool MouseIn(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
    uint16_t px, py;
    MousePosition(px, py);
    return InClosedRect(px, py, x, y, w, h);
}

}  // namespace zar
