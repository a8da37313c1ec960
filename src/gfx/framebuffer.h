#pragma once
#include <algorithm>
#include <cstdint>

namespace zar {

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;

// The screen memory: one colour number 0-15 per pixel. It is the only store of the
// picture; the window backend presents it, the script backend snapshots it.
struct Framebuffer {
    uint8_t pixels[ScreenHeight][ScreenWidth];
    uint64_t generation;  // bumped on every change, so a presenter can tell it is stale
};

Framebuffer& Screen();

// Rows top to bottom - 1; none when top = bottom.
struct RowRange {
    int top = 0, bottom = 0;
    bool Empty() const { return top >= bottom; }
    void Widen(int from, int to) {
        if (Empty()) *this = {from, to};
        else *this = {std::min(from, top), std::max(to, bottom)};
    }
};

// A presenter keeps the range of rows written since it last looked, so that it compares
// only those; while it watches, every write to the screen widens the range, which the
// presenter alone empties. Null: nobody watches.
void WatchWrittenRows(RowRange* rows);

inline bool OnScreen(long x, long y) {
    return x >= 0 && y >= 0 && x < ScreenWidth && y < ScreenHeight;
}

}  // namespace zar
