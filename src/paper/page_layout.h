#pragma once
// Where everything goes on the sheet, in millimetres from its top-left corner: the plan
// (the room, its walls and dimension lines), the legend of the furniture, and the foot
// of the page with the scale bar and the title block. The scale is the largest of
// PaperScales at which all of it fits, the sheet turned whichever way allows more.
#include <optional>

#include "paper/paper_options.h"

namespace zar {

// Fixed measures of the drawing, millimetres of paper.
inline constexpr double PageMargin = 10;
// The walls are a band of one width whatever the scale, as on the screen.
inline constexpr double WallBandMm = 4;
// Room beside the walls for the dimension lines, above and left of the room; below and
// right only the band.
inline constexpr double DimensionRoom = 11;
inline constexpr double FootHeight = 19;
inline constexpr double Gap = 6;  // between the plan, the legend and the foot

// What the texts need, measured in the font before anything is placed.
struct TextNeeds {
    double widthLabel = 0, lengthLabel = 0;  // the dimension lines' values
    int legendEntries = 0;
    double legendColumnWidth = 0;
    double legendLineHeight = 0;
    double legendHeadHeight = 0;
    double titleBlockWidth = 0;  // the widest line of the title block, with its frame
    double titleBlockLeast = 0;  // the same without the design's name, which may be cut
    double scaleBarWidth = 0;    // the bar's labels beyond the two metres it covers
};

struct PageLayout {
    Orientation orientation = Orientation::Portrait;  // never Best
    double pageWidth = 0, pageHeight = 0;
    int scale = 0;
    double roomX = 0, roomY = 0;    // the room's inner top-left corner
    double roomWidth = 0, roomHeight = 0;
    double legendX = 0, legendY = 0;
    int legendColumns = 0, legendRows = 0;
    double footY = 0;  // top of the foot, which spans the margins
    double titleX = 0, titleWidth = 0;
};

// The layout for the options, or nothing when the plan fits at no scale asked for.
std::optional<PageLayout> LayOutPage(double roomWidthCm, double roomHeightCm, const TextNeeds& needs,
                                     const PaperOptions& options);

// Millimetres of paper for centimetres of the room at 1:scale.
inline double OnPaper(double cm, int scale) { return cm * 10 / scale; }

}  // namespace zar
