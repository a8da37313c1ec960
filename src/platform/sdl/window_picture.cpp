/*
 * Turns the screen's changed areas into window rectangles: each is composed with the arrow at
 * screen size, then scaled into the canvas at its placement.
 */
#include "platform/sdl/window_picture.h"

#include "platform/screen_picture.h"
#include "platform/screen_scaling.h"

namespace zar {

bool ShowScreen(WindowPicture& p, Presenter& presenter, const WindowCanvas& canvas, ArrowAt arrow, bool whole) {
    const Framebuffer& screen = Screen();
    AreasToShow(p.shown, screen, arrow, whole, p.areas);
    const ScreenPlacement placement = PlaceScreen(canvas.w, canvas.h);
    p.rects.clear();
    for (ScreenArea area : p.areas) {
        ComposeArea(screen, arrow, area, ArgbColours, p.picture.data(), ScreenWidth);
        WindowRect r = ScaleArea(p.picture.data(), ScreenWidth, area, placement, canvas.pixels, canvas.pitch);
        if (r.w > 0 && r.h > 0) p.rects.push_back(r);
    }
    if (whole) p.rects.assign(1, WindowRect{0, 0, canvas.w, canvas.h});  // the border too
    // Called even without rectangles, because the surface presenter unlocks its canvas there.
    presenter.Show(p.rects, whole);
    return !p.areas.empty();
}

}  // namespace zar
