#pragma once
// An empty design on the usual screen, and items placed directly in pixels.
#include <cstdint>
#include <string_view>

#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "model/design.h"
#include "model/scaling.h"

namespace zar::test {

inline void FreshModel() {
    ResetGraphicsState();
    ClearDevice();
    ResetModel();
    SetScreenExtents(639, 479);
}

inline PlanItem PixelItem(uint16_t left, uint16_t top, uint16_t w, uint16_t h, uint8_t stateCode) {
    PlanItem item;
    item.Left = left;
    item.Top = top;
    item.WidthPx = w;
    item.HeightPx = h;
    item.StateCode = stateCode;
    return item;
}

inline int Add(ItemList& list, const PlanItem& item) {
    const int k = AppendItem(list);
    list[k] = item;
    return k;
}

inline int AddPiece(uint16_t left, uint16_t top, uint16_t w, uint16_t h, uint8_t stateCode = 0) {
    return Add(TheDesign.furniture, PixelItem(left, top, w, h, stateCode));
}

// The 500 x 400 cm room: inner rectangle (106, 69, 426, 341).
inline void StandardRoom() {
    SetUpRoom(500, 400);
    TheDesign.room.RoomExists = true;
}

}  // namespace zar::test
