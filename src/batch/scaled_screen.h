#pragma once
// The screen made smaller for a thumbnail, in the palette's own colours: no
// pixel is a blend, so the picture stays as sharp as the screen.
#include <cstdint>
#include <vector>

#include "gfx/framebuffer.h"

namespace zar {

struct ScaledScreen {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // colour numbers, row by row
};

// The screen at `longer` pixels (1 to 640) on its longer side, the other in the same
// proportion.
// Each pixel stands for the block of screen pixels under it and takes the colour drawn
// most in that block other than the background (the colour most of the screen has);
// only a block of background alone stays background. So a one-pixel wall, outline or
// grid mark never falls between two samples and vanishes, as it would with plain
// sampling; what gets lost is only detail finer than a pixel of the result, such as the
// letters of a label, which become a mark of their colour.
ScaledScreen ScaleScreen(const Framebuffer& screen, int longer);

}  // namespace zar
