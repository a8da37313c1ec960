#pragma once
// The largest screen coordinates, which everything placed against the screen's edges is
// measured from: read from the screen once it is open (GetMaxX, GetMaxY).
#include <cstdint>

namespace zar {

struct ScreenExtents {
    uint16_t MaxX = 639, MaxY = 479;
};
extern ScreenExtents Extents;

void SetScreenExtents(uint16_t maxX, uint16_t maxY);
// From the open screen: what start-up does.
void ReadScreenExtents();

}  // namespace zar
