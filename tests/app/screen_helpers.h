#pragma once
// Shared by the about and help screen tests: the pixels a drawing sets on its own, and
// icons found on the screen.
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "gfx/framebuffer.h"
#include "gfx/graphics.h"
#include "render/icons.h"

namespace zar::test {

struct Pixel {
    long x, y;
};

// The pixels that draw() sets (in White unless it picks its own colour) on a screen of a
// colour nothing here uses; the screen is left as it was.
inline std::vector<Pixel> Ink(const std::function<void()>& draw) {
    auto saved = std::make_unique<Framebuffer>(Screen());
    std::memset(Screen().pixels, Magenta, sizeof Screen().pixels);
    SetColor(White);
    draw();
    std::vector<Pixel> ink;
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x)
            if (Screen().pixels[y][x] != Magenta) ink.push_back({x, y});
    std::memcpy(Screen().pixels, saved->pixels, sizeof saved->pixels);
    return ink;
}

inline bool Contains(const std::vector<Pixel>& ink, long x, long y) {
    for (Pixel p : ink)
        if (p.x == x && p.y == y) return true;
    return false;
}

// Every opaque pixel of the icon is on the screen at (x, y).
inline bool ShowsIcon(const Framebuffer& fb, long x, long y, int index) {
    const Icon& icon = IconTable[static_cast<std::size_t>(index)];
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 16; ++r) {
            uint8_t b = icon[static_cast<std::size_t>(c * 16 + r)];
            if (b != Transparent && fb.pixels[y + r][x + c] != b) return false;
        }
    return true;
}

}  // namespace zar::test
