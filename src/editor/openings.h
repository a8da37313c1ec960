#pragma once
// Doors and windows: the wall's menu, which puts a new one in, and the menus of a door
// and a window. Each is entered with the mouse cursor hidden and runs to completion.
#include <cstdint>

namespace zar {

// The context menus of a right click at (x, y) on a wall, on door k and on window k.
void WallAction(uint16_t x, uint16_t y);
void DoorAction(int k, uint16_t x, uint16_t y);
void WindowAction(int k, uint16_t x, uint16_t y);

}  // namespace zar
