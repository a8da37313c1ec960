/*
 * Turns the framebuffer's colour numbers into canvas words through a table built at compile time,
 * then draws the arrow over the finished copy.
 */
#include "platform/web/web_picture.h"

#include "gfx/colours.h"
#include "platform/arrow_cursor.h"
#include "platform/screen_scaling.h"

namespace zar {
namespace {

// Red takes the lowest byte, so pure red is 0xFF0000FF.
constexpr uint32_t Rgba(Rgb c) {
    return 0xFF000000u | uint32_t{c.b} << 16 | uint32_t{c.g} << 8 | uint32_t{c.r};
}

constexpr auto Colours = [] {
    struct Table { uint32_t rgba[16]; } t{};
    for (int i = 0; i < 16; ++i) t.rgba[i] = Rgba(Palette[i]);
    return t;
}();

}  // namespace

// The mask keeps the index inside the table: 17 reads entry 1.
uint32_t RgbaWord(uint8_t colour) { return Colours.rgba[colour & 15]; }

void ComposeRgba(const Framebuffer& screen, WebArrow arrow, uint32_t* picture) {
    for (int y = 0; y < ScreenHeight; ++y) {
        uint32_t* row = picture + y * ScreenWidth;
        for (int x = 0; x < ScreenWidth; ++x) row[x] = Colours.rgba[screen.pixels[y][x] & 15];
    }
    if (arrow.shown) DrawArrow(picture, ScreenWidth, arrow.x, arrow.y, WholeScreen());
}

}  // namespace zar
