#pragma once
// The plan on the sheet at its scale: the hatched walls, the metre grid, the furniture
// with numbers and names, the windows, the doors with their swings, and the two room
// sizes as dimension lines.
#include <string>

#include "paper/page_canvas.h"
#include "paper/page_layout.h"
#include "paper/plan_on_paper.h"

namespace zar {

inline constexpr TextStyle DimensionText{3, false};

// "450 cm", the text of a dimension line.
std::string DimensionLabel(uint16_t cm);
// "450 × 300 cm", a room's or a piece's size.
std::string SizeLabel(uint16_t widthCm, uint16_t heightCm);

void DrawPlanOnPaper(Canvas& canvas, const PlanOnPaper& plan, const PageLayout& page);

}  // namespace zar
