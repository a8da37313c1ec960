#pragma once
// The program's only access to the mouse: one driver call per operation, plain values
// out, and a remembered cursor state that makes showing and hiding idempotent.
#include <cstdint>

namespace zar {

inline constexpr int LeftButton = 0;
inline constexpr int RightButton = 1;

extern bool CursorShown;

bool MouseDetect();
void ShowMouse(bool on);
void MousePosition(uint16_t& x, uint16_t& y);
uint8_t MouseButtons();
bool NoButtonDown();
void SetMousePosition(uint16_t x, uint16_t y);
void LastPress(int button, uint16_t& x, uint16_t& y);
uint16_t PressCount(int button);
void SetMouseRange(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);
void MouseMotion(int16_t& dx, int16_t& dy);
// Closed rectangles: x .. x + w by y .. y + h.
bool LastPressIn(uint16_t x, uint16_t y, uint16_t w, uint16_t h, int button);
bool MouseIn(uint16_t x, uint16_t y, uint16_t w, uint16_t h);

}  // namespace zar
