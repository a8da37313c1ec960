/*
 * Joins measuring, layout and drawing for one sheet: text widths decide the layout, and drawing
 * follows it.
 */
#include "paper/paper_page.h"

#include "paper/legend.h"
#include "paper/plan_drawing.h"
#include "paper/title_block.h"

namespace zar {

std::optional<PageLayout> LayOutPlan(const PlanOnPaper& plan, const PaperOptions& options) {
    const CairoContext cr = MeasuringContext();
    TextNeeds needs;
    // Measured in DimensionText, the style the labels are later drawn in, so the room kept fits
    // them.
    needs.widthLabel = PaperTextWidth(cr.get(), DimensionText, DimensionLabel(plan.widthCm));
    needs.lengthLabel = PaperTextWidth(cr.get(), DimensionText, DimensionLabel(plan.heightCm));
    MeasureLegend(cr.get(), plan, needs);
    MeasureFoot(cr.get(), plan, options.paper, needs);
    return LayOutPage(plan.widthCm, plan.heightCm, needs, options);
}

// The paper must be the one laid out for, as the foot prints its name.
void DrawPage(Canvas& canvas, const PlanOnPaper& plan, const PageLayout& page, Paper paper) {
    DrawPlanOnPaper(canvas, plan, page);
    DrawLegend(canvas, plan, page);
    DrawFoot(canvas, plan, page, paper);
}

}  // namespace zar
