#include "platform/screen_picture.h"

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
        for (int x = area.x0; x < area.x1; ++x) row[x] = colours.pixel[screen.pixels[y][x] & 15];
    }
    if (arrow.shown) DrawArrow(picture, pitch, arrow.x, arrow.y, area);
}

}  // namespace zar
