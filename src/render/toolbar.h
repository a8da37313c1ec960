#pragma once
// The toolbar: the menu, help and measuring icons along the bottom of the screen, placed
// from the screen's extents.
#include <array>
#include <cstdint>

#include "model/placement.h"

namespace zar {

struct ToolbarPlaces {
    uint16_t MenuIconX, MenuIconY;
    uint16_t HelpIconX, HelpIconY;
    uint16_t MeasureIconX, MeasureIconY;
};
ToolbarPlaces Toolbar();

// The screen areas no piece may be put down on: the squares of the menu and help icons
// and the measuring tool's area.
std::array<Rect, 3> ToolbarAreas();

// The three toolbar icons: menu, help, measure.
void DrawToolbar();
// Clears the screen and draws the toolbar and the whole plan from the model.
void RedrawScreen();

}  // namespace zar
