#pragma once
// The picture the window presents, scaled into the window.
#include <cstdint>

#include "platform/screen_scaling.h"

namespace zar {

// Copies an area of the picture, scaled by nearest neighbour, into a 32-bit window
// buffer (`targetPitch` pixels per row) laid out as `placement`; returns the window
// rectangle written.
WindowRect ScaleArea(const uint32_t* picture, int pitch, ScreenArea area, const ScreenPlacement& placement,
                     uint32_t* target, int targetPitch);

}  // namespace zar
