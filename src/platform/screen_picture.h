#pragma once
// The picture a backend shows: the framebuffer's colour numbers as 32-bit pixels in the
// layout of the backend's display, with the arrow on top while it is shown, and scaled
// into the window or the canvas. The framebuffer itself never holds the arrow.
#include <cstdint>
#include <vector>

#include "gfx/framebuffer.h"
#include "platform/arrow_cursor.h"
#include "platform/changed_areas.h"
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

// What a backend has shown of the screen, and the buffers of the picture it draws next.
struct ScreenDrawing {
    ShownScreen shown;  // the graphics layer widens its rows written while it is shown
    std::vector<uint32_t> picture = std::vector<uint32_t>(ScreenWidth * ScreenHeight);
    std::vector<ScreenArea> areas;  // of the picture last drawn, and its target rectangles
    std::vector<WindowRect> rects;
};

// Draws what differs from what was shown of the screen and the arrow (all of it with
// `whole`) into a w x h target, `pitch` pixels per row, and names the rectangles drawn:
// with `whole` the one of the whole target, so that its border goes too. The target's
// border is the caller's to fill.
void DrawScreen(ScreenDrawing& drawing, const Framebuffer& screen, ArrowAt arrow, bool whole,
                const PixelColours& colours, uint32_t* target, int w, int h, int pitch);

}  // namespace zar
