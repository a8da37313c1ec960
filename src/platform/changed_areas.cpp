/*
 * Finds the rectangles in which the screen differs from the copy of what was last shown, then
 * brings that copy up to date. AreasToShow takes the whole screen or asks ChangedAreas, which
 * collects changed tiles into runs and has ChangedWithin narrow them. The comparison has to come
 * before the copying, which wipes out the differences.
 */
#include "platform/changed_areas.h"

#include <algorithm>
#include <cstring>

namespace zar {

static_assert(ScreenWidth % ChangeTile == 0 && ScreenHeight % ChangeTile == 0);

namespace {

// The smallest area inside `a` that holds every pixel of it differing from the copy: a
// tile is mostly bigger than what changed in it.
ScreenArea ChangedWithin(const Framebuffer& screen, const ScreenCopy& before, ScreenArea a) {
    // Starts inside out, so that min and max take their first real bounds from the first differing
    // row.
    ScreenArea tight{a.x1, a.y1, a.x0, a.y0};
    for (int y = a.y0; y < a.y1; ++y) {
        const uint8_t* now = screen.pixels[y];
        const uint8_t* was = before[y];
        int left = a.x0, right = a.x1;
        while (left < right && now[left] == was[left]) ++left;
        // Past this line the pixel at left differs, so the scan from the right stops there at the
        // latest and needs no bound of its own.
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
    // Bands start on tile edges: with top 20 the first band is 16, but its rows are compared from
    // 20 on.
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
                // Tiles 2 to 4 changed in bands 0 and 16 give {32, 0, 80, 16}, lengthened to {32,
                // 0, 80, 32}.
                return a.y1 == band && a.x0 == run.x0 && a.x1 == run.x1;
            });
            if (above != areas.end()) above->y1 = run.y1;
            else areas.push_back(run);
        }
    }
    // Narrowing waits until here because joining runs compares their tile-aligned edges.
    for (ScreenArea& a : areas) a = ChangedWithin(screen, before, a);
}

void AreasToShow(ShownScreen& shown, const Framebuffer& screen, ArrowAt arrow, bool whole,
                 std::vector<ScreenArea>& areas) {
    areas.clear();
    if (whole) areas.push_back(WholeScreen());
    else ChangedAreas(screen, shown.pixels, shown.written.top, shown.written.bottom, areas);
    shown.written = {};
    // A whole redraw already covers both places of the arrow; otherwise they are added even where
    // they overlap areas found above.
    if (!whole && arrow != shown.arrow) {
        for (ScreenArea a : {ArrowArea(shown.arrow), ArrowArea(arrow)})
            if (!a.Empty()) areas.push_back(a);
    }
    for (const ScreenArea& a : areas)
        for (int y = a.y0; y < a.y1; ++y)
            std::memcpy(&shown.pixels[y][a.x0], &screen.pixels[y][a.x0], static_cast<std::size_t>(a.x1 - a.x0));
    shown.arrow = arrow;
    shown.generation = screen.generation;
}

}  // namespace zar
