#pragma once
// What a backend draws anew to show the screen: only the parts that differ from what it
// showed last, so that a blinking caret or a moving arrow costs a few small rectangles.
#include <cstdint>
#include <vector>

#include "gfx/framebuffer.h"
#include "platform/arrow_cursor.h"
#include "platform/screen_scaling.h"

namespace zar {

using ScreenCopy = uint8_t[ScreenHeight][ScreenWidth];

// Areas that together hold every pixel differing between the screen and a copy, looking
// only at the rows from top to bottom - 1: runs of changed ChangeTile-square tiles, a run
// under one of the same columns joined to it, each then narrowed to what changed in it.
// They do not overlap. A moved outline so costs its edges, not the whole rectangle they
// enclose.
inline constexpr int ChangeTile = 16;
void ChangedAreas(const Framebuffer& screen, const ScreenCopy& before, int top, int bottom,
                  std::vector<ScreenArea>& areas);

// The screen and the arrow as a backend last showed them, and the rows written since
// (the backend has the graphics layer watch them: WatchWrittenRows).
struct ShownScreen {
    ScreenCopy pixels = {};
    ArrowAt arrow;
    uint64_t generation = 0;
    RowRange written;
};

// The areas to draw to show the screen and the arrow as they are now (the whole screen
// when `whole`): what changed since they were shown, and the arrow's old and new places
// when it moved. They count as shown from here on, and no row counts as written.
void AreasToShow(ShownScreen& shown, const Framebuffer& screen, ArrowAt arrow, bool whole,
                 std::vector<ScreenArea>& areas);

}  // namespace zar
