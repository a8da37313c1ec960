#pragma once
// The picture the window presents: the framebuffer in the palette's colours, with the
// arrow on top when it is shown, scaled into the window. The framebuffer itself never
// holds the arrow. Only what changed since the last presentation is redrawn.
#include <cstdint>
#include <vector>

#include "gfx/framebuffer.h"
#include "platform/screen_scaling.h"

namespace zar {

struct ArrowAt {
    bool shown = false;
    long x = 0, y = 0;
};

using ScreenCopy = uint8_t[ScreenHeight][ScreenWidth];

// Fills a 640 x 480 picture of 0xAARRGGBB pixels, `pitch` pixels per row: all of it,
// or only the pixels inside `area`.
void ComposePicture(const Framebuffer& screen, ArrowAt arrow, uint32_t* picture, int pitch);
void ComposeArea(const Framebuffer& screen, ArrowAt arrow, ScreenArea area, uint32_t* picture, int pitch);

// Areas that together hold every pixel differing between the screen and a copy, looking
// only at the rows from top to bottom - 1: runs of changed ChangeTile-square tiles, a run
// under one of the same columns joined to it, each then narrowed to what changed in it.
// They do not overlap. A moved outline so costs its edges, not the whole rectangle they
// enclose.
inline constexpr int ChangeTile = 16;
void ChangedAreas(const Framebuffer& screen, const ScreenCopy& before, int top, int bottom,
                  std::vector<ScreenArea>& areas);

// The arrow's pixels; empty while it is hidden.
ScreenArea ArrowArea(ArrowAt arrow);

// Copies an area of the picture, scaled by nearest neighbour, into a 32-bit window
// buffer (`targetPitch` pixels per row) laid out as `placement`; returns the window
// rectangle written.
WindowRect ScaleArea(const uint32_t* picture, int pitch, ScreenArea area, const ScreenPlacement& placement,
                     uint32_t* target, int targetPitch);

}  // namespace zar
