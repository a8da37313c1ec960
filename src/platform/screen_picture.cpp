/*
 * Draws the screen into a backend's pixel buffer in two steps. Colour numbers and arrow are first
 * composed into a 640 x 480 picture, then the same area is scaled into the target. DrawScreen
 * repeats this for each area that differs from what was shown, and collects the target rectangles
 * it wrote.
 */
#include "platform/screen_picture.h"

#include <cstring>
#include <vector>

#include "gfx/colours.h"

namespace zar {
namespace {

constexpr uint32_t Argb(Rgb c) { return 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | uint32_t{c.b}; }
constexpr uint32_t Rgba(Rgb c) { return 0xFF000000u | uint32_t{c.b} << 16 | uint32_t{c.g} << 8 | uint32_t{c.r}; }

constexpr PixelColours ColoursOf(uint32_t (*pixel)(Rgb)) {
    PixelColours t{};
    for (int i = 0; i < 16; ++i) t.pixel[i] = pixel(Palette[i]);
    return t;
}

}  // namespace

constexpr PixelColours ArgbColours = ColoursOf(Argb);
constexpr PixelColours RgbaColours = ColoursOf(Rgba);

void ComposeArea(const Framebuffer& screen, ArrowAt arrow, ScreenArea area, const PixelColours& colours,
                 uint32_t* picture, int pitch) {
    area = ClipToScreen(area);
    if (area.Empty()) return;
    for (int y = area.y0; y < area.y1; ++y) {
        uint32_t* row = picture + static_cast<long>(y) * pitch;
        // The mask keeps the index inside the sixteen-entry table whatever the byte holds.
        for (int x = area.x0; x < area.x1; ++x) row[x] = colours.pixel[screen.pixels[y][x] & 15];
    }
    if (arrow.shown) DrawArrow(picture, pitch, arrow.x, arrow.y, area);
}

WindowRect ScaleArea(const uint32_t* picture, int pitch, ScreenArea area, const ScreenPlacement& placement,
                     uint32_t* target, int targetPitch) {
    WindowRect d = DestinationOf(placement, area);
    if (d.w <= 0 || d.h <= 0) return {};
    static std::vector<int> column;  // kept between calls: a presentation scales several areas
    column.resize(static_cast<std::size_t>(d.w));
    // The source column for each target column is worked out once and reused for every row. At
    // double size with the picture at x 0, target columns 6 and 7 both take screen column 3.
    for (int i = 0; i < d.w; ++i)
        column[i] = static_cast<int>(static_cast<long>(d.x + i - placement.x) * ScreenWidth / placement.w);
    long previousRow = -1;
    for (int wy = d.y; wy < d.y + d.h; ++wy) {
        long sy = static_cast<long>(wy - placement.y) * ScreenHeight / placement.h;
        uint32_t* to = target + static_cast<long>(wy) * targetPitch + d.x;
        // When enlarging, neighbouring target rows often show the same screen row, so the row just
        // written above is copied. The first row never takes this path, because sy is at least 0
        // and previousRow starts at -1.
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

void DrawScreen(ScreenDrawing& d, const Framebuffer& screen, ArrowAt arrow, bool whole,
                const PixelColours& colours, uint32_t* target, int w, int h, int pitch) {
    AreasToShow(d.shown, screen, arrow, whole, d.areas);
    const ScreenPlacement placement = PlaceScreen(w, h);
    d.rects.clear();
    for (ScreenArea area : d.areas) {
        // Composing just this area is enough, since the scaling below reads no picture pixel
        // outside it.
        ComposeArea(screen, arrow, area, colours, d.picture.data(), ScreenWidth);
        WindowRect r = ScaleArea(d.picture.data(), ScreenWidth, area, placement, target, pitch);
        // An area of a shrunken screen can fall between the target's pixels and give an empty
        // rectangle.
        if (r.w > 0 && r.h > 0) d.rects.push_back(r);
    }
    if (whole) d.rects.assign(1, WindowRect{0, 0, w, h});
}

}  // namespace zar
