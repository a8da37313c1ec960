#pragma once
// The picture the page puts on its canvas: the framebuffer in the palette's colours as
// RGBA bytes (the canvas's own layout), with the arrow on top while it is shown. The
// framebuffer itself never holds the arrow.
#include <cstdint>

#include "gfx/framebuffer.h"

namespace zar {

struct WebArrow {
    bool shown = false;
    long x = 0, y = 0;
    bool operator==(const WebArrow&) const = default;
};

// A colour's RGBA bytes read as one little-endian word.
uint32_t RgbaWord(uint8_t colour);

// Fills 640 x 480 words, row by row.
void ComposeRgba(const Framebuffer& screen, WebArrow arrow, uint32_t* picture);

}  // namespace zar
