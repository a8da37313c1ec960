#pragma once
// The program's pop-up menus: the context menus of the wall, the floor and the design's
// items, with their information lines, and the main menu, whose items are available as
// the design allows; each a table for the toolkit's menu loop (ui/menu_item.h). Each
// returns the chosen item, numbered from 1 top to bottom as the rows stand, or None when
// it was closed without a choice.
#include <cstdint>

namespace zar {

enum class WallChoice { None = 0, NewDoor, NewWindow, Nothing };
enum class FloorChoice { None = 0, NewPiece, Nothing };
enum class FurnitureChoice { None = 0, Copy, Rename, LiftOrPutDown, Delete, LockOrUnlock, Nothing };
enum class DoorChoice { None = 0, OpenFirst, OpenSecond, Close, Delete, Nothing };
enum class WindowChoice { None = 0, Delete, Nothing };
enum class MainChoice { None = 0, NewRoom, Open, Save, SaveAs, Print, Quit, Nothing };

WallChoice WallMenu(uint16_t x, uint16_t y);
FloorChoice FloorMenu(uint16_t x, uint16_t y);
FurnitureChoice FurnitureMenu(uint16_t x, uint16_t y, int n);
DoorChoice DoorMenu(uint16_t x, uint16_t y, int n);
WindowChoice WindowMenu(uint16_t x, uint16_t y, int n);
MainChoice MainMenu(uint16_t x, uint16_t y);

}  // namespace zar
