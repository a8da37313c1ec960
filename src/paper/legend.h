#pragma once
// The list of the furniture beside or below the plan: each piece's number, name and
// size, so that a piece too small for its name on the plan is named all the same.
#include "paper/page_canvas.h"
#include "paper/page_layout.h"
#include "paper/plan_on_paper.h"

namespace zar {

// The legend's part of the TextNeeds.
void MeasureLegend(cairo_t* cr, const PlanOnPaper& plan, TextNeeds& needs);
void DrawLegend(Canvas& canvas, const PlanOnPaper& plan, const PageLayout& page);

}  // namespace zar
