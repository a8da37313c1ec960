#pragma once
// The picture a backend shows: the framebuffer's colour numbers as 32-bit pixels in the
// layout of the backend's display, with the arrow on top while it is shown, and scaled
// into the window or the canvas. The framebuffer itself never holds the arrow.
#include <cstdint>

#include "gfx/framebuffer.h"
#include "platform/arrow_cursor.h"
#include "platform/screen_scaling.h"

namespace zar {

// The palette's sixteen colours as the pixels of one layout.
struct PixelColours {
    uint32_t pixel[16];
};
// 0xAARRGGBB words, a window's pixels.
extern const PixelColours ArgbColours;
// RGBA bytes read as one little-endian word, a canvas's pixels.
extern const PixelColours RgbaColours;

// Fills the pixels inside `area` of a 640 x 480 picture, `pitch` pixels per row.
void ComposeArea(const Framebuffer& screen, ArrowAt arrow, ScreenArea area, const PixelColours& colours,
                 uint32_t* picture, int pitch);

// Copies an area of the picture, scaled by nearest neighbour, into a 32-bit window
// buffer (`targetPitch` pixels per row) laid out as `placement`; returns the window
// rectangle written.
WindowRect ScaleArea(const uint32_t* picture, int pitch, ScreenArea area, const ScreenPlacement& placement,
                     uint32_t* target, int targetPitch);

}  // namespace zar
