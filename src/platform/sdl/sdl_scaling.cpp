/*
 * Fits the screen into a window and converts points between the two. PlaceScreen picks a size and
 * centres it; both conversions work from that placement, so it must be made anew when the window's
 * size changes.
 */
#include "platform/sdl/sdl_scaling.h"

#include <algorithm>

#include "platform/framebuffer.h"

namespace zar {
namespace {

long Clamp(long v, long lo, long hi) { return std::max(lo, std::min(v, hi)); }

// Floor division, so that points left of or above the picture stay outside it.
long FloorDiv(long a, long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int WholeScaleFactor(int areaW, int areaH) {
    return std::max(1, std::min(areaW / ScreenWidth, areaH / ScreenHeight));
}

ScreenPlacement PlaceScreen(int windowW, int windowH) {
    ScreenPlacement p;
    windowW = std::max(windowW, 1);
    windowH = std::max(windowH, 1);
    // For a 640 x 480 screen, a 1500 x 1000 window gives factor 2: 1280 x 960 at (110, 20). A 320
    // x 400 window gives 0, and its width sets the size: 320 x 240.
    p.factor = std::min(windowW / ScreenWidth, windowH / ScreenHeight);
    if (p.factor >= 1) {
        p.w = ScreenWidth * p.factor;
        p.h = ScreenHeight * p.factor;
    } else if (static_cast<long>(windowW) * ScreenHeight <= static_cast<long>(windowH) * ScreenWidth) {
        p.w = windowW;
        p.h = std::max(1, windowW * ScreenHeight / ScreenWidth);
    } else {
        p.h = windowH;
        p.w = std::max(1, windowH * ScreenWidth / ScreenHeight);
    }
    p.x = (windowW - p.w) / 2;
    p.y = (windowH - p.h) / 2;
    return p;
}

ScreenPoint WindowToScreen(const ScreenPlacement& p, int wx, int wy) {
    long sx = FloorDiv(static_cast<long>(wx - p.x) * ScreenWidth, std::max(p.w, 1));
    long sy = FloorDiv(static_cast<long>(wy - p.y) * ScreenHeight, std::max(p.h, 1));
    return {Clamp(sx, 0, ScreenWidth - 1), Clamp(sy, 0, ScreenHeight - 1)};
}

void ScreenToWindow(const ScreenPlacement& p, long sx, long sy, int& wx, int& wy) {
    sx = Clamp(sx, 0, ScreenWidth - 1);
    sy = Clamp(sy, 0, ScreenHeight - 1);
    // Aims at the middle of the pixel's block, so that WindowToScreen leads back to the same
    // pixel: at factor 3, pixel 10 covers 30 to 32 and gives 31.
    wx = p.x + static_cast<int>((2 * sx + 1) * p.w / (2 * ScreenWidth));
    wy = p.y + static_cast<int>((2 * sy + 1) * p.h / (2 * ScreenHeight));
}

}  // namespace zar
