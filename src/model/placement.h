#pragma once
// Rectangle predicates on screen pixels: which item is under a point, whether a piece
// may be put down where it lies, which wall band a point is in.
#include <cstdint>
#include <span>

#include "model/design.h"

namespace zar {

struct Rect {
    uint16_t x = 0, y = 0, w = 0, h = 0;
};

bool RectsOverlap(const Rect& a, const Rect& b);   // closed rectangles
bool PointInRect(uint16_t px, uint16_t py, const Rect& r);  // open rectangle

Rect ItemRect(const PlanItem& item);
Rect RoomRect();

// Item numbers, or NoItem.
uint8_t FurnitureAt(int first, uint16_t px, uint16_t py);
uint8_t DoorAt(uint16_t px, uint16_t py);
uint8_t WindowAt(uint16_t px, uint16_t py);

bool PieceInsideRoom(int k);
bool PieceClearOfWalls(int k);
// Whether piece k may be put down where it lies: clear of the pieces that block it and of
// open doors' swings, inside the room or clear of its walls, and overlapping none of the
// screen areas kept clear of furniture (closed rectangles: the toolbar's).
bool PlacementValid(int k, std::span<const Rect> keptClear);
// The square an open door sweeps (by its wall only), cut to the 16-bit range; the
// placement test itself uses the uncut square.
Rect DoorSwingSquare(const PlanItem& door);

enum class Band { None, Top, Left, Right, Bottom };
// Cut to the 16-bit range like DoorSwingSquare; WallBandAt tests the uncut band.
Rect WallBandRect(Band band);
// The band whose open rectangle holds the point, tested top, left, right, bottom.
Band WallBandAt(uint16_t px, uint16_t py);

}  // namespace zar
