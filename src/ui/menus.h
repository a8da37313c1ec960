#pragma once
// The pop-up menus. Each returns the chosen item's number (from 1, top to bottom) or 0
// when closed without a choice.
#include <cstdint>

namespace zar {

int WallMenu(uint16_t x, uint16_t y);
int FloorMenu(uint16_t x, uint16_t y);
int FurnitureMenu(uint16_t x, uint16_t y, int n);
int DoorMenu(uint16_t x, uint16_t y, int n);
int WindowMenu(uint16_t x, uint16_t y, int n);
int MainMenu(uint16_t x, uint16_t y);

}  // namespace zar
