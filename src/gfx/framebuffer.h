#pragma once
#include <cstdint>

namespace zar {

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;

// The screen memory: one colour number 0-15 per pixel. It is the only store of the
// picture; the window backend presents it, the script backend snapshots it.
struct Framebuffer {
    uint8_t pixels[ScreenHeight][ScreenWidth];
    uint64_t generation;  // bumped on every change, so a presenter can tell it is stale
    // Rows changedTop to changedBottom - 1 hold every pixel written since the presenter
    // last emptied the range (top = bottom), so that it compares only those rows.
    int changedTop, changedBottom;
};

Framebuffer& Screen();

inline bool OnScreen(long x, long y) {
    return x >= 0 && y >= 0 && x < ScreenWidth && y < ScreenHeight;
}

}  // namespace zar
