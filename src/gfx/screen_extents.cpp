/*
 * Keeps the largest screen coordinates in one shared record, refilled from the drawing layer's
 * limits.
 */
#include "gfx/screen_extents.h"

#include "gfx/graphics.h"

namespace zar {

ScreenExtents Extents;

void SetScreenExtents(uint16_t maxX, uint16_t maxY) { Extents = {maxX, maxY}; }

void ReadScreenExtents() { SetScreenExtents(static_cast<uint16_t>(GetMaxX()), static_cast<uint16_t>(GetMaxY())); }

}  // namespace zar
