#pragma once
// The foot of the page: the scale bar (0, 1 m, 2 m) on the left and, on the right, the
// title block with the design's name, the room's size, the scale and the paper.
#include "paper/page_canvas.h"
#include "paper/page_layout.h"
#include "paper/plan_on_paper.h"

namespace zar {

// The foot's part of the TextNeeds, for the paper the page is for.
void MeasureFoot(cairo_t* cr, const PlanOnPaper& plan, Paper paper, TextNeeds& needs);
void DrawFoot(Canvas& canvas, const PlanOnPaper& plan, const PageLayout& page, Paper paper);

}  // namespace zar
