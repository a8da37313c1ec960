#pragma once
// The picture the window presents: the framebuffer in the palette's colours, with the
// arrow on top when it is shown. The framebuffer itself never holds the arrow.
#include <cstdint>

#include "platform/framebuffer.h"

namespace zar {

struct ArrowAt {
    bool shown = false;
    long x = 0, y = 0;
};

// Fills a 640 x 480 picture of 0xAARRGGBB pixels, `pitch` pixels per row.
void ComposePicture(const Framebuffer& screen, ArrowAt arrow, uint32_t* picture, int pitch);

}  // namespace zar
