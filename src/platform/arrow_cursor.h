#pragma once
// The mouse arrow a backend that shows the screen draws itself: white with a black rim,
// its tip on the pointer's pixel.
#include <cstdint>

#include "platform/screen_scaling.h"

namespace zar {

inline constexpr int ArrowWidth = 11;
inline constexpr int ArrowHeight = 17;

// Row by row: 'X' black rim, 'O' white face, '.' transparent.
extern const char* const ArrowShape[ArrowHeight];

// Where a backend shows the arrow, if it does.
struct ArrowAt {
    bool shown = false;
    long x = 0, y = 0;
    bool operator==(const ArrowAt&) const = default;
};

// The screen pixels the arrow covers with its tip at (x, y); for ArrowAt, empty while it
// is hidden.
ScreenArea ArrowArea(long x, long y);
ScreenArea ArrowArea(ArrowAt arrow);

// Draws the arrow with its tip at (x, y) into a 640 x 480 picture of 32-bit pixels,
// `pitch` pixels per row, only inside `clip` and the picture's edges. Its two colours,
// opaque black 0xFF000000 and opaque white 0xFFFFFFFF, read the same in every layout
// with alpha in the top byte: 0xAARRGGBB words and RGBA bytes alike.
void DrawArrow(uint32_t* picture, int pitch, long x, long y, ScreenArea clip);

}  // namespace zar
