/*
 * Measures and draws the furniture list in columns of number, name and size. MeasureLegend gives
 * the page layout its line count and column width; DrawLegend then places the entries in the rows
 * that layout chose. Both take their widths from FieldsOf and ColumnWidth, so the space reserved
 * and the space used agree as long as the plan and the font settings are the same.
 */
#include "paper/legend.h"

#include <algorithm>
#include <string>

#include "paper/plan_drawing.h"

namespace zar {
namespace {

constexpr TextStyle HeadText{3, true}, EntryText{2.5, false}, EntryNumber{2.5, true};
constexpr double LineHeight = 3.6, HeadHeight = 5;
// Names longer than this are cut; the plan is what the page is for.
constexpr double LongestName = 60;
constexpr double FieldGap = 1.5;

std::string SizeText(const PaperPiece& piece) {
    std::string text = SizeLabel(piece.widthCm, piece.heightCm);
    // The addition is part of the measured text too, so it widens the size field.
    if (!piece.inRoom) text += ", mimo místnost";
    return text;
}

struct Fields {
    double number = 0, name = 0, size = 0;
};

Fields FieldsOf(cairo_t* cr, const PlanOnPaper& plan) {
    Fields f;
    for (const PaperPiece& piece : plan.pieces) {
        f.number = std::max(f.number, PaperTextWidth(cr, EntryNumber, std::to_string(piece.number)));
        f.name = std::max(f.name, PaperTextWidth(cr, EntryText, piece.name));
        f.size = std::max(f.size, PaperTextWidth(cr, EntryText, SizeText(piece)));
    }
    f.name = std::min(f.name, LongestName);
    return f;
}

// Must match the offsets DrawLegend adds up: the gaps come to 1.5 + 3 = 4.5 mm.
double ColumnWidth(const Fields& f) { return f.number + FieldGap + f.name + 2 * FieldGap + f.size; }

}  // namespace

void MeasureLegend(cairo_t* cr, const PlanOnPaper& plan, TextNeeds& needs) {
    needs.legendEntries = static_cast<int>(plan.pieces.size());
    needs.legendColumnWidth = ColumnWidth(FieldsOf(cr, plan));
    needs.legendLineHeight = LineHeight;
    needs.legendHeadHeight = HeadHeight;
}

void DrawLegend(Canvas& canvas, const PlanOnPaper& plan, const PageLayout& page) {
    // Also keeps the division by legendRows below from being one by zero.
    if (plan.pieces.empty() || page.legendRows == 0) return;
    cairo_t* cr = canvas.cr;
    const Fields f = FieldsOf(cr, plan);
    const double column = ColumnWidth(f);
    PutText(canvas, page.legendX, page.legendY + CapHeight * HeadText.size, HeadText, "Nábytek");
    for (std::size_t i = 0; i < plan.pieces.size(); ++i) {
        const PaperPiece& piece = plan.pieces[i];
        // Entries run down a column before the next begins: with 5 rows, i = 7 lands in column 1,
        // row 2.
        const int c = static_cast<int>(i) / page.legendRows, r = static_cast<int>(i) % page.legendRows;
        const double x = page.legendX + c * (column + Gap);
        // PutText takes a baseline, so the capitals' height is added to the top of the line.
        const double y = page.legendY + HeadHeight + r * LineHeight + CapHeight * EntryText.size;
        const std::string number = std::to_string(piece.number);
        // Numbers are aligned right, so that their units stand under each other.
        PutText(canvas, x + f.number - PaperTextWidth(cr, EntryNumber, number), y, EntryNumber, number);
        PutText(canvas, x + f.number + FieldGap, y, EntryText, Shortened(cr, EntryText, piece.name, f.name));
        PutText(canvas, x + f.number + FieldGap + f.name + 2 * FieldGap, y, EntryText, SizeText(piece));
    }
}

}  // namespace zar
