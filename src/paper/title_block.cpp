/*
 * Handles the foot in two passes over the same texts and styles: MeasureFoot reports the widths
 * needed before the page is laid out, and DrawFoot places everything by the finished layout. A
 * text or style changed in one pass must change in the other, or the space kept no longer fits.
 */
#include "paper/title_block.h"

#include <algorithm>
#include <string>

#include "paper/plan_drawing.h"

namespace zar {
namespace {

constexpr TextStyle NameText{4, true}, LineText{2.8, false}, CaptionText{2.2, false}, BarText{2, false};
constexpr double Pad = 2, FrameLine = 0.35, BarHeight = 1.5;
// Baselines below the top of the foot.
constexpr double NameLine = 6, RoomLine = 10.5, ScaleLine = 14, CaptionLine = 17.3;

std::string RoomText(const PlanOnPaper& plan) {
    return "Místnost " + SizeLabel(plan.widthCm, plan.heightCm);
}

std::string ScaleAndPaper(int scale, Paper paper) {
    return "Měřítko " + ScaleText(scale) + ", papír " + std::string(SizeOf(paper).name);
}

constexpr const char* Caption = "Návrh vytvořen programem ZAR 1.40";
constexpr const char* BarLabels[] = {"0", "1 m", "2 m"};

}  // namespace

void MeasureFoot(cairo_t* cr, const PlanOnPaper& plan, Paper paper, TextNeeds& needs) {
    // The scale is not chosen yet, so the last one, 1:200, stands in; no other has more digits.
    const double fixed = std::max({PaperTextWidth(cr, LineText, RoomText(plan)),
                                   PaperTextWidth(cr, LineText, ScaleAndPaper(PaperScales.back(), paper)),
                                   PaperTextWidth(cr, CaptionText, Caption)});
    // The least width leaves out the title, the one text DrawFoot can shorten.
    needs.titleBlockLeast = fixed + 2 * Pad;
    needs.titleBlockWidth = std::max(fixed, PaperTextWidth(cr, NameText, plan.title)) + 2 * Pad;
    // Labels are centred on their marks, so half of "0" sticks out on the left of the bar and half
    // of "2 m" on the right. The bar's own length depends on the scale and is not counted here.
    needs.scaleBarWidth =
        (PaperTextWidth(cr, BarText, BarLabels[0]) + PaperTextWidth(cr, BarText, BarLabels[2])) / 2;
}

void DrawFoot(Canvas& canvas, const PlanOnPaper& plan, const PageLayout& page, Paper paper) {
    cairo_t* cr = canvas.cr;
    const double top = page.footY;

    // The bar starts where its "0" stays inside the margin.
    const double metre = OnPaper(100, page.scale);
    const double x0 = PageMargin + PaperTextWidth(cr, BarText, BarLabels[0]) / 2;
    // Reckoned upward from the foot's lower edge: 2 mm to the labels' baseline, the height of the
    // labels, a 1.5 mm gap, then the bar.
    const double barTop = top + FootHeight - 2 - CapHeight * BarText.size - 1.5 - BarHeight;
    cairo_set_source_rgb(cr, 0, 0, 0);
    Rectangle(cr, {x0, barTop, metre, BarHeight});
    cairo_fill(cr);
    // A stroke is centred on its path, so the path is drawn in by half a line to keep the outer
    // length at exactly two metres to scale.
    Rectangle(cr, {x0 + FrameLine / 2, barTop + FrameLine / 2, 2 * metre - FrameLine, BarHeight - FrameLine});
    Stroke(cr, FrameLine);
    for (int m = 0; m <= 2; ++m) {
        const std::string label = BarLabels[m];
        PutText(canvas, x0 + m * metre - PaperTextWidth(cr, BarText, label) / 2, top + FootHeight - 2, BarText, label);
    }

    Rectangle(cr, {page.titleX + FrameLine / 2, top + FrameLine / 2, page.titleWidth - FrameLine, FootHeight - FrameLine});
    Stroke(cr, FrameLine);
    const double x = page.titleX + Pad, room = page.titleWidth - 2 * Pad;
    PutText(canvas, x, top + NameLine, NameText, Shortened(cr, NameText, plan.title, room));
    PutText(canvas, x, top + RoomLine, LineText, RoomText(plan));
    PutText(canvas, x, top + ScaleLine, LineText, ScaleAndPaper(page.scale, paper));
    PutText(canvas, x, top + CaptionLine, CaptionText, Caption);
}

}  // namespace zar
