#include "platform/sdl/sdl_picture.h"

#include <cstring>
#include <vector>

#include "gfx/colours.h"
#include "platform/arrow_cursor.h"

namespace zar {
namespace {

constexpr uint32_t Argb(Rgb c) {
    return 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | uint32_t{c.b};
}

constexpr auto Colours = [] {
    struct Table { uint32_t argb[16]; } t{};
    for (int i = 0; i < 16; ++i) t.argb[i] = Argb(Palette[i]);
    return t;
}();

}  // namespace

void ComposeArea(const Framebuffer& screen, ArrowAt arrow, ScreenArea area, uint32_t* picture, int pitch) {
    area = ClipToScreen(area);
    if (area.Empty()) return;
    for (int y = area.y0; y < area.y1; ++y) {
        uint32_t* row = picture + static_cast<long>(y) * pitch;
        for (int x = area.x0; x < area.x1; ++x) row[x] = Colours.argb[screen.pixels[y][x] & 15];
    }
    if (arrow.shown) DrawArrow(picture, pitch, arrow.x, arrow.y, area);
}

void ComposePicture(const Framebuffer& screen, ArrowAt arrow, uint32_t* picture, int pitch) {
    ComposeArea(screen, arrow, WholeScreen(), picture, pitch);
}

ScreenArea ChangedArea(const Framebuffer& screen, const ScreenCopy& before) {
    ScreenArea changed;
    for (int y = 0; y < ScreenHeight; ++y) {
        const uint8_t* now = screen.pixels[y];
        const uint8_t* was = before[y];
        if (std::memcmp(now, was, ScreenWidth) == 0) continue;
        int x0 = 0, x1 = ScreenWidth;
        while (now[x0] == was[x0]) ++x0;
        while (now[x1 - 1] == was[x1 - 1]) --x1;
        changed = Union(changed, {x0, y, x1, y + 1});
    }
    return changed;
}

ScreenArea ArrowArea(ArrowAt arrow) { return arrow.shown ? ArrowArea(arrow.x, arrow.y) : ScreenArea{}; }

WindowRect ScaleArea(const uint32_t* picture, int pitch, ScreenArea area, const ScreenPlacement& placement,
                     uint32_t* target, int targetPitch) {
    WindowRect d = DestinationOf(placement, area);
    if (d.w <= 0 || d.h <= 0) return {};
    std::vector<int> column(static_cast<std::size_t>(d.w));
    for (int i = 0; i < d.w; ++i)
        column[i] = static_cast<int>(static_cast<long>(d.x + i - placement.x) * ScreenWidth / placement.w);
    long previousRow = -1;
    for (int wy = d.y; wy < d.y + d.h; ++wy) {
        long sy = static_cast<long>(wy - placement.y) * ScreenHeight / placement.h;
        uint32_t* to = target + static_cast<long>(wy) * targetPitch + d.x;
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
