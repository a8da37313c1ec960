#include "platform/sdl/sdl_picture.h"

#include <algorithm>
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

static_assert(ScreenWidth % ChangeTile == 0 && ScreenHeight % ChangeTile == 0);

namespace {

// The smallest area inside `a` that holds every pixel of it differing from the copy: a
// tile is mostly bigger than what changed in it.
ScreenArea ChangedWithin(const Framebuffer& screen, const ScreenCopy& before, ScreenArea a) {
    ScreenArea tight{a.x1, a.y1, a.x0, a.y0};
    for (int y = a.y0; y < a.y1; ++y) {
        const uint8_t* now = screen.pixels[y];
        const uint8_t* was = before[y];
        int left = a.x0, right = a.x1;
        while (left < right && now[left] == was[left]) ++left;
        if (left == right) continue;
        while (now[right - 1] == was[right - 1]) --right;
        tight = {std::min(tight.x0, left), std::min(tight.y0, y), std::max(tight.x1, right), y + 1};
    }
    return tight;
}

}  // namespace

void ChangedAreas(const Framebuffer& screen, const ScreenCopy& before, int top, int bottom,
                  std::vector<ScreenArea>& areas) {
    areas.clear();
    top = std::max(top, 0);
    bottom = std::min(bottom, ScreenHeight);
    for (int band = top / ChangeTile * ChangeTile; band < bottom; band += ChangeTile) {
        bool changed[ScreenWidth / ChangeTile] = {};
        for (int y = std::max(band, top); y < std::min(band + ChangeTile, bottom); ++y) {
            const uint8_t* now = screen.pixels[y];
            const uint8_t* was = before[y];
            if (std::memcmp(now, was, ScreenWidth) == 0) continue;
            for (int t = 0; t < ScreenWidth / ChangeTile; ++t)
                if (!changed[t]) changed[t] = std::memcmp(now + t * ChangeTile, was + t * ChangeTile, ChangeTile) != 0;
        }
        for (int t = 0; t < ScreenWidth / ChangeTile;) {
            if (!changed[t]) {
                ++t;
                continue;
            }
            const int first = t;
            while (t < ScreenWidth / ChangeTile && changed[t]) ++t;
            ScreenArea run{first * ChangeTile, band, t * ChangeTile, band + ChangeTile};
            // A run right under one of the same columns lengthens it: a full redraw
            // stays one area, an outline's sides two tall ones.
            auto above = std::find_if(areas.begin(), areas.end(), [&](const ScreenArea& a) {
                return a.y1 == band && a.x0 == run.x0 && a.x1 == run.x1;
            });
            if (above != areas.end()) above->y1 = run.y1;
            else areas.push_back(run);
        }
    }
    for (ScreenArea& a : areas) a = ChangedWithin(screen, before, a);
}

ScreenArea ArrowArea(ArrowAt arrow) { return arrow.shown ? ArrowArea(arrow.x, arrow.y) : ScreenArea{}; }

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
