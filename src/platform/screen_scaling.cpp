/*
 * Places the screen in a window and converts points and areas between the two. PlaceScreen chooses
 * the rectangle that the other conversions take. Window to screen rounds down, and DestinationOf
 * rounds up to match it, so both agree on which window pixel shows which screen pixel.
 */
#include "platform/screen_scaling.h"

#include <algorithm>

#include "gfx/framebuffer.h"

namespace zar {
namespace {

long Clamp(long v, long lo, long hi) { return std::max(lo, std::min(v, hi)); }

// Floor division, so that points left of or above the picture stay outside it.
long FloorDiv(long a, long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

long CeilDiv(long a, long b) { return -FloorDiv(-a, b); }

}  // namespace

int WholeScaleFactor(int areaW, int areaH) {
    return std::max(1, std::min(areaW / ScreenWidth, areaH / ScreenHeight));
}

ScreenPlacement PlaceScreen(int windowW, int windowH) {
    ScreenPlacement p;
    // A window of no size counts as one pixel, so the placement's width and height are never 0 and
    // can be divided by.
    windowW = std::max(windowW, 1);
    windowH = std::max(windowH, 1);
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
    // Doubling keeps the half pixel in whole numbers: at a width of 1280, screen column 10 gives
    // 21 * 1280 / 1280 = 21, within its window columns 20 and 21.
    wx = p.x + static_cast<int>((2 * sx + 1) * p.w / (2 * ScreenWidth));
    wy = p.y + static_cast<int>((2 * sy + 1) * p.h / (2 * ScreenHeight));
}

ScreenArea WholeScreen() { return {0, 0, ScreenWidth, ScreenHeight}; }

ScreenArea Union(ScreenArea a, ScreenArea b) {
    // An empty area is passed over, or its corners would stretch the result.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

ScreenArea ClipToScreen(ScreenArea a) {
    ScreenArea c{std::max(a.x0, 0), std::max(a.y0, 0), std::min(a.x1, ScreenWidth), std::min(a.y1, ScreenHeight)};
    return c.Empty() ? ScreenArea{} : c;
}

WindowRect DestinationOf(const ScreenPlacement& p, ScreenArea a) {
    a = ClipToScreen(a);
    if (a.Empty()) return {};
    // Window column d shows screen column floor((d - p.x) * 640 / p.w), so the first
    // column showing screen column s is p.x + ceil(s * p.w / 640).
    int x0 = p.x + static_cast<int>(CeilDiv(static_cast<long>(a.x0) * p.w, ScreenWidth));
    // Rounding both edges the same way makes adjoining areas meet without gap or overlap. At a
    // width of 320, screen column 1 alone gives ceil(0.5) = 1 and ceil(1) = 1, a width of 0,
    // because no window column shows it.
    int x1 = p.x + static_cast<int>(CeilDiv(static_cast<long>(a.x1) * p.w, ScreenWidth));
    int y0 = p.y + static_cast<int>(CeilDiv(static_cast<long>(a.y0) * p.h, ScreenHeight));
    int y1 = p.y + static_cast<int>(CeilDiv(static_cast<long>(a.y1) * p.h, ScreenHeight));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace zar
