/*
 * Scales one area of the picture into the window buffer. A table gives the source column of each
 * target column, and a target row is either sampled through it or copied from the row above.
 */
#include "platform/sdl/sdl_picture.h"

#include <cstring>
#include <vector>

#include "gfx/framebuffer.h"

namespace zar {

WindowRect ScaleArea(const uint32_t* picture, int pitch, ScreenArea area, const ScreenPlacement& placement,
                     uint32_t* target, int targetPitch) {
    WindowRect d = DestinationOf(placement, area);
    if (d.w <= 0 || d.h <= 0) return {};
    static std::vector<int> column;  // kept between calls: a presentation scales several areas
    column.resize(static_cast<std::size_t>(d.w));
    for (int i = 0; i < d.w; ++i)
        column[i] = static_cast<int>(static_cast<long>(d.x + i - placement.x) * ScreenWidth / placement.w);
    long previousRow = -1;
    for (int wy = d.y; wy < d.y + d.h; ++wy) {
        long sy = static_cast<long>(wy - placement.y) * ScreenHeight / placement.h;
        uint32_t* to = target + static_cast<long>(wy) * targetPitch + d.x;
        // At twice the size window rows 0 and 1 both come from picture row 0, so the second is a
        // plain copy. The starting -1 matches no picture row, so the first row is sampled.
        if (sy == previousRow) {
            std::memcpy(to, to - targetPitch, sizeof(uint32_t) * static_cast<std::size_t>(d.w));
            continue;
        }
        const uint32_t* from = picture + sy * pitch;
        for (int i = 0; i < d.w; ++i) to[i] = from[column[i]];
        previousRow = sy;
    }
    return d;
}

}  // namespace zar
