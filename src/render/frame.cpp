#include "render/frame.h"

#include "gfx/graphics.h"

namespace zar {

void DrawFrame(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
    const long l = x, t = y, r = l + w, b = t + h;
    Line(l, t, r, t);
    // In a rectangle one pixel wide or high some sides are empty; drawing them anyway
    // would cover pixels twice, or one outside the rectangle.
    if (h > 0) Line(r, t + 1, r, b);
    if (h > 0 && w > 0) Line(r - 1, b, l, b);
    if (h > 1 && w > 0) Line(l, b - 1, l, t + 1);
}

}  // namespace zar
