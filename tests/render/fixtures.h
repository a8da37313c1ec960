#pragma once
// Small builders for plan tests: a room of a given size, furniture pieces, and doors
// and windows placed on a wall half the way the wall menu places them.
#include <cstdint>
#include <string_view>

#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "model/design.h"
#include "model/scaling.h"
#include "support/pixels.h"

namespace zar::test {

// A blank screen, default graphics state, an empty design and the usual layout.
inline void FreshScreen() {
    ResetGraphicsState();
    ClearDevice();
    ResetModel();
    SetScreenExtents(639, 479);
}

inline void MakeRoom(uint16_t first, uint16_t second) {
    SetUpRoom(first, second);
    TheDesign.room.RoomExists = true;
}

inline int AddPiece(uint16_t left, uint16_t top, uint16_t widthCm, uint16_t heightCm, uint8_t stateCode,
                    std::string_view name = {}) {
    ItemList& list = TheDesign.furniture;
    int k = ++list.count;
    PlanItem& p = list[k];
    p = PlanItem{};
    p.WidthCm = widthCm;
    p.HeightCm = heightCm;
    p.WidthPx = CmToPx(widthCm);
    p.HeightPx = CmToPx(heightCm);
    p.Left = left;
    p.Top = top;
    p.Name.Set(name);
    p.StateCode = stateCode;
    return k;
}

// The half of a wall band that a right click fell into: it fixes the wall and the
// corner from which the distance is measured.
enum class Half { TopLeft, TopRight, LeftUpper, LeftLower, RightUpper, RightLower, BottomLeft, BottomRight };

// An opening of width a cm at b cm from the corner of that half, closed.
inline PlanItem Opening(Half half, uint16_t a, uint16_t b) {
    const Room& room = TheDesign.room;
    const auto tw = PxToCm(10);
    PlanItem item;
    uint8_t wall = 0;
    auto u16 = [](long v) { return static_cast<uint16_t>(v); };
    switch (half) {
        case Half::TopLeft: wall = WallTop; item.OffsetXCm = b; item.OffsetYCm = tw; break;
        case Half::TopRight: wall = WallTop; item.OffsetXCm = u16(room.WidthCm - b - a); item.OffsetYCm = tw; break;
        case Half::LeftUpper: wall = WallLeft; item.OffsetXCm = tw; item.OffsetYCm = b; break;
        case Half::LeftLower: wall = WallLeft; item.OffsetXCm = tw; item.OffsetYCm = u16(room.HeightCm - b - a); break;
        case Half::RightUpper: wall = WallRight; item.OffsetXCm = room.WidthCm; item.OffsetYCm = b; break;
        case Half::RightLower:
            wall = WallRight; item.OffsetXCm = room.WidthCm; item.OffsetYCm = u16(room.HeightCm - b - a); break;
        case Half::BottomLeft: wall = WallBottom; item.OffsetXCm = b; item.OffsetYCm = room.HeightCm; break;
        case Half::BottomRight:
            wall = WallBottom; item.OffsetXCm = u16(room.WidthCm - b - a); item.OffsetYCm = room.HeightCm; break;
    }
    bool alongX = wall == WallTop || wall == WallBottom;
    item.WidthCm = alongX ? a : tw;
    item.HeightCm = alongX ? tw : a;
    item.WidthPx = CmToPx(item.WidthCm);
    item.HeightPx = CmToPx(item.HeightCm);
    item.Left = u16(wall == WallLeft ? room.Left - CmToPx(item.OffsetXCm) : room.Left + CmToPx(item.OffsetXCm));
    item.Top = u16(wall == WallTop ? room.Top - CmToPx(item.OffsetYCm) : room.Top + CmToPx(item.OffsetYCm));
    item.StateCode = wall;
    return item;
}

inline int AddOpening(ItemList& list, Half half, uint16_t a, uint16_t b, uint8_t swing = 0) {
    int k = ++list.count;
    list[k] = Opening(half, a, b);
    list[k].StateCode = static_cast<uint8_t>(list[k].StateCode + 10 * swing);
    return k;
}
inline int AddDoor(Half half, uint16_t a, uint16_t b, uint8_t swing = 0) {
    return AddOpening(TheDesign.doors, half, a, b, swing);
}
inline int AddWindow(Half half, uint16_t a, uint16_t b) { return AddOpening(TheDesign.windows, half, a, b); }

}  // namespace zar::test
