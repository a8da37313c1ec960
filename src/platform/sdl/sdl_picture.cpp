#include "platform/sdl/sdl_picture.h"

#include "platform/colours.h"
#include "platform/sdl/sdl_cursor.h"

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

void ComposePicture(const Framebuffer& screen, ArrowAt arrow, uint32_t* picture, int pitch) {
    for (int y = 0; y < ScreenHeight; ++y) {
        uint32_t* row = picture + static_cast<long>(y) * pitch;
        for (int x = 0; x < ScreenWidth; ++x) row[x] = Colours.argb[screen.pixels[y][x] & 15];
    }
    if (arrow.shown) DrawArrow(picture, pitch, arrow.x, arrow.y);
}

}  // namespace zar
