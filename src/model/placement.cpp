/*
 * Answers questions about where things lie in the current design: which item a point hits, which
 * wall band holds it, and whether a piece of furniture may stay where it is. Rectangles are
 * widened to Span before any sum, and the tests run on those; the swing and band rectangles handed
 * back are cut to 16 bits. Areas are compared as closed and points as open, so pieces that touch
 * overlap, while a point on an edge hits nothing.
 */
#include "model/placement.h"

#include <algorithm>

namespace zar {
namespace {

// A rectangle in wide signed arithmetic, so that x + w and L - WallBand keep their meaning
// for any 16-bit values a design file can hold.
struct Span {
    long x = 0, y = 0, w = 0, h = 0;
};

Span Wide(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

bool Overlap(const Span& a, const Span& b) {
    return a.x + a.w >= b.x && b.x + b.w >= a.x && a.y + a.h >= b.y && b.y + b.h >= a.y;
}

bool Holds(const Span& r, long px, long py) {
    return r.x < px && px < r.x + r.w && r.y < py && py < r.y + r.h;
}

// Cuts a span to the 16-bit range, keeping whichever edges lie inside it.
Rect Narrow(const Span& s) {
    // The edges are clamped, not the width, so the part in range keeps its place: x = -3 with w =
    // 10 gives x = 0 and w = 7.
    const long x0 = std::clamp<long>(s.x, 0, 65535), x1 = std::clamp<long>(s.x + s.w, 0, 65535);
    const long y0 = std::clamp<long>(s.y, 0, 65535), y1 = std::clamp<long>(s.y + s.h, 0, 65535);
    return {static_cast<uint16_t>(x0), static_cast<uint16_t>(y0), static_cast<uint16_t>(x1 - x0),
            static_cast<uint16_t>(y1 - y0)};
}

// A count above the capacity is cut, which keeps loops over item numbers from running past the
// list.
int Used(const ItemList& list) { return std::min<int>(list.count, ListCapacity); }

bool IsPiece(int k) { return k >= 1 && k <= Used(TheDesign.furniture); }

uint8_t FirstAt(const ItemList& list, int first, uint16_t px, uint16_t py) {
    // Where items overlap, the lowest number from first on wins; passing the last hit plus one
    // finds the next item under the same point.
    for (int k = std::max(first, 1); k <= Used(list); ++k) {
        if (PointInRect(px, py, ItemRect(list[k]))) return static_cast<uint8_t>(k);
    }
    return NoItem;
}

// The square an open door sweeps, beside it on the room's side of its wall.
bool SwingSpan(const PlanItem& door, Span& out) {
    const long x = door.Left, y = door.Top, w = door.WidthPx, h = door.HeightPx;
    switch (WallSide(door.StateCode)) {
        case WallTop: out = {x, y + h, w, w}; return true;
        // A door in a side wall is long in y, so its height gives the square's side: x = 96, w =
        // 4, h = 80 sweeps from x = 100 to 180.
        case WallLeft: out = {x + w, y, h, h}; return true;
        case WallRight: out = {x - h, y, h, h}; return true;
        case WallBottom: out = {x, y - w, w, w}; return true;
        default: return false;
    }
}

Span BandSpan(Band band) {
    const Room& r = TheDesign.room;
    const long L = r.Left, T = r.Top, W = r.WidthPx, H = r.HeightPx, B = WallBand;
    switch (band) {
        // The bands are as long as the room's sides and no longer, so the corners between them
        // belong to no band.
        case Band::Top: return {L, T - B, W, B};
        case Band::Left: return {L - B, T, B, H};
        case Band::Right: return {L + W, T, B, H};
        case Band::Bottom: return {L, T + H, W, B};
        case Band::None: break;
    }
    return {};
}

}  // namespace

bool RectsOverlap(const Rect& a, const Rect& b) { return Overlap(Wide(a), Wide(b)); }

bool PointInRect(uint16_t px, uint16_t py, const Rect& r) { return Holds(Wide(r), px, py); }

Rect ItemRect(const PlanItem& item) { return {item.Left, item.Top, item.WidthPx, item.HeightPx}; }

Rect RoomRect() {
    const Room& r = TheDesign.room;
    return {r.Left, r.Top, r.WidthPx, r.HeightPx};
}

uint8_t FurnitureAt(int first, uint16_t px, uint16_t py) { return FirstAt(TheDesign.furniture, first, px, py); }
uint8_t DoorAt(uint16_t px, uint16_t py) { return FirstAt(TheDesign.doors, 1, px, py); }
uint8_t WindowAt(uint16_t px, uint16_t py) { return FirstAt(TheDesign.windows, 1, px, py); }

bool PieceInsideRoom(int k) {
    if (!IsPiece(k)) return false;
    const Span p = Wide(ItemRect(TheDesign.furniture[k]));
    const Span r = Wide(RoomRect());
    // Strict on all four sides: with the room from x = 100 to 300, a piece 50 wide fits at 101 to
    // 249.
    return p.x > r.x && p.y > r.y && p.x + p.w < r.x + r.w && p.y + p.h < r.y + r.h;
}

bool PieceClearOfWalls(int k) {
    if (!IsPiece(k)) return false;
    const Span p = Wide(ItemRect(TheDesign.furniture[k]));
    const Span r = Wide(RoomRect());
    const long B = WallBand;
    // The size grows by two bands because the origin has moved back by one.
    return !Overlap(p, {r.x - B, r.y - B, r.w + 2 * B, r.h + 2 * B});
}

bool PlacementValid(int k, std::span<const Rect> keptClear) {
    if (!IsPiece(k)) return false;
    const ItemList& furniture = TheDesign.furniture;
    const Span p = Wide(ItemRect(furniture[k]));

    // Other pieces matter only when this one's hold state is 0, and then only those in state 0 or
    // 2; the door, wall and kept-clear tests below apply in every state.
    if (HoldState(furniture[k].StateCode) == 0) {
        for (int j = 1; j <= Used(furniture); ++j) {
            if (j == k) continue;
            const uint8_t hold = HoldState(furniture[j].StateCode);
            if ((hold == 0 || hold == 2) && Overlap(p, Wide(ItemRect(furniture[j])))) return false;
        }
    }

    const ItemList& doors = TheDesign.doors;
    for (int d = 1; d <= Used(doors); ++d) {
        const uint8_t swing = SwingState(doors[d].StateCode);
        Span square;
        // SwingSpan has to run before Overlap, since it fills the square; a door with no known
        // wall blocks nothing.
        if ((swing == 1 || swing == 2) && SwingSpan(doors[d], square) && Overlap(p, square)) return false;
    }

    // A piece lying across a wall fails both tests.
    if (!PieceClearOfWalls(k) && !PieceInsideRoom(k)) return false;

    return std::none_of(keptClear.begin(), keptClear.end(), [&](const Rect& r) { return Overlap(p, Wide(r)); });
}

Rect DoorSwingSquare(const PlanItem& door) {
    Span square;
    // SwingState is not consulted here; a door with no known wall gives an empty rectangle.
    return SwingSpan(door, square) ? Narrow(square) : Rect{};
}

Rect WallBandRect(Band band) { return Narrow(BandSpan(band)); }

Band WallBandAt(uint16_t px, uint16_t py) {
    for (Band band : {Band::Top, Band::Left, Band::Right, Band::Bottom}) {
        if (Holds(BandSpan(band), px, py)) return band;
    }
    return Band::None;
}

}  // namespace zar
