#pragma once
// One sheet with the whole plan: measured, laid out and drawn.
#include <optional>

#include "paper/page_canvas.h"
#include "paper/page_layout.h"
#include "paper/plan_on_paper.h"

namespace zar {

// Where everything goes for the options, or nothing when the plan fits at no scale
// asked for.
std::optional<PageLayout> LayOutPlan(const PlanOnPaper& plan, const PaperOptions& options);
void DrawPage(Canvas& canvas, const PlanOnPaper& plan, const PageLayout& page, Paper paper);

}  // namespace zar
