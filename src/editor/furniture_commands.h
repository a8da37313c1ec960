#pragma once
// The furniture's commands: the floor's menu, which makes a new piece, and a piece's
// own menu. Each is entered with the mouse cursor hidden and runs to completion.
#include <cstdint>

namespace zar {

// The context menus of a right click at (x, y) on the floor and on piece k.
void FloorAction(uint16_t x, uint16_t y);
void FurnitureAction(int k, uint16_t x, uint16_t y);

// Removes piece k; the later pieces move down one number and are redrawn in LightGreen.
void DeleteFurniture(int k);

}  // namespace zar
