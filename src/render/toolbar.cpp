/*
 * Places the three bottom icons from the screen's extents and redraws the screen with them.
 * Drawing and the blocked areas both take their corners from Toolbar, so an icon moved there moves
 * in both.
 */
#include "render/toolbar.h"

#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "render/icons.h"
#include "render/plan.h"

namespace zar {

// The help icon 30 pixels left of the menu icon, the measuring tool at the left edge.
ToolbarPlaces Toolbar() {
    // With MaxY 479 the icons' top is at 449.
    const auto row = static_cast<uint16_t>(Extents.MaxY - 30);
    return {.MenuIconX = static_cast<uint16_t>(Extents.MaxX - 30), .MenuIconY = row,
            .HelpIconX = static_cast<uint16_t>(Extents.MaxX - 60), .HelpIconY = row,
            .MeasureIconX = 20, .MeasureIconY = row};
}

std::array<Rect, 3> ToolbarAreas() {
    const ToolbarPlaces t = Toolbar();
    return {Rect{t.MenuIconX, t.MenuIconY, 20, 20}, Rect{t.HelpIconX, t.HelpIconY, 20, 20},
            Rect{t.MeasureIconX, t.MeasureIconY, 70, 20}};
}

void DrawToolbar() {
    const ToolbarPlaces t = Toolbar();
    DrawIcon(t.MenuIconX, t.MenuIconY, IconMenu);
    DrawIcon(t.HelpIconX, t.HelpIconY, IconHelp);
    DrawIcon(t.MeasureIconX, t.MeasureIconY, IconMeasure);
}

void RedrawScreen() {
    // Clearing comes first, since it would wipe whatever had been drawn before it.
    ClearDevice();
    DrawToolbar();
    DrawPlan();
}

}  // namespace zar
