#pragma once
// The mouse arrow the window draws itself: white with a black rim, its tip on the
// pointer's pixel.
#include <cstdint>

#include "platform/sdl/sdl_scaling.h"

namespace zar {

inline constexpr int ArrowWidth = 11;
inline constexpr int ArrowHeight = 17;

// Row by row: 'X' black rim, 'O' white face, '.' transparent.
extern const char* const ArrowShape[ArrowHeight];

// The screen pixels the arrow covers with its tip at (x, y).
ScreenArea ArrowArea(long x, long y);

// Draws the arrow with its tip at (x, y) into a 640 x 480 picture of 0xAARRGGBB
// pixels, `pitch` pixels per row, only inside `clip` and the picture's edges.
void DrawArrow(uint32_t* picture, int pitch, long x, long y, ScreenArea clip);

}  // namespace zar
