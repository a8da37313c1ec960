#pragma once
// The design the menu tests open their menus over.
#include <cstdint>

#include "gfx/cp852.h"
#include "model/design.h"
#include "model/scaling.h"

namespace zar::test {

// A 500 x 400 cm room (screen 106, 69 to 532, 410) with one piece inside it, a door and
// a window on the top wall.
inline void MakeDesign(uint8_t pieceState = 0, uint8_t doorState = WallTop) {
    SetUpRoom(500, 400);
    TheDesign.room.RoomExists = true;
    TheDesign.room.DesignNamed = true;
    PlanItem& piece = TheDesign.furniture[AppendItem(TheDesign.furniture)];
    piece.WidthCm = 80;
    piece.HeightCm = 60;
    piece.WidthPx = CmToPx(80);
    piece.HeightPx = CmToPx(60);
    piece.Left = 200;
    piece.Top = 150;
    piece.Name.Set("Stůl"_cp);
    piece.StateCode = pieceState;
    PlanItem& door = TheDesign.doors[AppendItem(TheDesign.doors)];
    door.WidthCm = 90;
    door.HeightCm = 120;
    door.StateCode = doorState;
    PlanItem& window = TheDesign.windows[AppendItem(TheDesign.windows)];
    window.WidthCm = 150;
    window.HeightCm = 10;
    window.StateCode = WallTop;
}

}  // namespace zar::test
