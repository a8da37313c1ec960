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

// The screen pixels the arrow covers with its tip at (x, y).
ScreenArea ArrowArea(long x, long y);

// Draws the arrow with its tip at (x, y) into a 640 x 480 picture of 32-bit pixels,
// `pitch` pixels per row, only inside `clip` and the picture's edges. Its two colours,
// opaque black 0xFF000000 and opaque white 0xFFFFFFFF, read the same in every layout
// with alpha in the top byte: 0xAARRGGBB words and RGBA bytes alike.
void DrawArrow(uint32_t* picture, int pitch, long x, long y, ScreenArea clip);

}  // namespace zar
