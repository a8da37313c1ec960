#include "render/desktop_icon.h"

#include "gfx/colours.h"

namespace zar {

std::vector<uint8_t> IconRgba(const Icon& icon, int size) {
    if (size < 16 || size % 16 != 0) return {};
    const int factor = size / 16;
    std::vector<uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    uint8_t* px = rgba.data();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x, px += 4) {
            const uint8_t colour = icon[static_cast<std::size_t>((x / factor) * 16 + y / factor)];
            if (colour == Transparent) continue;  // left all zero
            px[0] = Palette[colour].r;
            px[1] = Palette[colour].g;
            px[2] = Palette[colour].b;
            px[3] = 255;
        }
    return rgba;
}

}  // namespace zar
