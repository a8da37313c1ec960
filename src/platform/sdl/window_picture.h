#pragma once
// What the window shows, and how a picture of the screen gets there: only the areas
// that differ from what was shown last (platform/changed_areas.h) are composed, with
// the arrow, scaled into the presenter's canvas and put in the window.
#include <cstdint>
#include <vector>

#include "platform/arrow_cursor.h"
#include "platform/changed_areas.h"
#include "platform/sdl/presenter.h"

namespace zar {

struct WindowPicture {
    ShownScreen shown;  // the graphics layer widens its rows written while the window is open
    std::vector<uint32_t> picture = std::vector<uint32_t>(ScreenWidth * ScreenHeight);
    std::vector<ScreenArea> areas;  // of the picture being made, and its window rectangles
    std::vector<WindowRect> rects;
};

// Draws the screen and the arrow into the canvas, all of it with `whole`, and has the
// presenter show what was drawn. False when nothing differed, so nothing was sent.
bool ShowScreen(WindowPicture& picture, Presenter& presenter, const WindowCanvas& canvas, ArrowAt arrow, bool whole);

}  // namespace zar
