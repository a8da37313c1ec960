#include "paper/page_layout.h"

#include <algorithm>
#include <cmath>

#include "paper/page_canvas.h"

namespace zar {
namespace {

// Lengths that come out exact on paper must not lose a line to rounding.
constexpr double Slack = 1e-9;

struct Legend {
    int columns = 0, rows = 0;
    double width = 0, height = 0;
};

// The fewest columns the entries need when a column holds at most `height` of them,
// with the rows shared out evenly; nothing when not one row fits.
std::optional<Legend> LegendIn(double height, const TextNeeds& needs) {
    const int n = needs.legendEntries;
    if (n == 0) return Legend{};
    const int fit = static_cast<int>(std::floor((height - needs.legendHeadHeight) / needs.legendLineHeight + Slack));
    if (fit < 1) return std::nullopt;
    Legend legend;
    legend.columns = (n + fit - 1) / fit;
    legend.rows = (n + legend.columns - 1) / legend.columns;
    legend.width = legend.columns * needs.legendColumnWidth + (legend.columns - 1) * Gap;
    legend.height = needs.legendHeadHeight + legend.rows * needs.legendLineHeight;
    return legend;
}

std::optional<PageLayout> FitAt(double roomWidthCm, double roomHeightCm, const TextNeeds& needs, Paper paper,
                                Orientation orientation, int scale) {
    PageLayout page;
    const PaperSize size = SizeOf(paper);
    const bool landscape = orientation == Orientation::Landscape;
    page.orientation = orientation;
    page.pageWidth = landscape ? size.heightMm : size.widthMm;
    page.pageHeight = landscape ? size.widthMm : size.heightMm;
    page.scale = scale;
    page.roomWidth = OnPaper(roomWidthCm, scale);
    page.roomHeight = OnPaper(roomHeightCm, scale);

    const Box content{PageMargin, PageMargin, page.pageWidth - 2 * PageMargin, page.pageHeight - 2 * PageMargin};
    // The foot: the scale bar on the left, the title block on the right, whose name
    // may be cut to leave the bar its length.
    const double bar = OnPaper(200, scale) + needs.scaleBarWidth;
    page.titleWidth = std::min(needs.titleBlockWidth, content.w - bar - Gap);
    if (page.titleWidth < needs.titleBlockLeast) return std::nullopt;
    page.titleX = content.x + content.w - page.titleWidth;
    page.footY = content.y + content.h - FootHeight;

    const Box above{content.x, content.y, content.w, content.h - FootHeight - Gap};
    const double near = DimensionRoom + WallBandMm;
    // A dimension's value is centred on its line and may be longer than a small room.
    const double planWidth = near + std::max(page.roomWidth + WallBandMm, (page.roomWidth + needs.widthLabel) / 2);
    const double planHeight = near + std::max(page.roomHeight + WallBandMm, (page.roomHeight + needs.lengthLabel) / 2);
    if (planWidth > above.w + Slack || planHeight > above.h + Slack) return std::nullopt;

    // The legend below the plan or beside it, whichever needs fewer columns.
    std::optional<Legend> below = LegendIn(above.h - planHeight - Gap, needs);
    if (below && below->width > above.w + Slack) below.reset();
    std::optional<Legend> beside = LegendIn(above.h, needs);
    if (beside && planWidth + Gap + beside->width > above.w + Slack) beside.reset();
    if (!below && !beside) return std::nullopt;
    const bool underPlan = below && (!beside || below->columns <= beside->columns);
    const Legend legend = underPlan ? *below : *beside;
    page.legendColumns = legend.columns;
    page.legendRows = legend.rows;

    double planX, planY;
    if (legend.columns == 0) {
        planX = above.x + (above.w - planWidth) / 2;
        planY = above.y + (above.h - planHeight) / 2;
    } else if (underPlan) {
        const double block = planHeight + Gap + legend.height;
        planX = above.x + (above.w - planWidth) / 2;
        planY = above.y + (above.h - block) / 2;
        page.legendX = above.x + (above.w - legend.width) / 2;
        page.legendY = planY + planHeight + Gap;
    } else {
        const double group = planWidth + Gap + legend.width;
        planX = above.x + (above.w - group) / 2;
        planY = above.y + (above.h - planHeight) / 2;
        page.legendX = planX + planWidth + Gap;
        page.legendY = planY;
    }
    page.roomX = planX + near;
    page.roomY = planY + near;
    return page;
}

// The largest scale asked for at which the plan fits the sheet turned this way.
std::optional<PageLayout> Largest(double roomWidthCm, double roomHeightCm, const TextNeeds& needs,
                                  const PaperOptions& options, Orientation orientation) {
    for (int scale : PaperScales) {
        if (options.scale != 0 && scale != options.scale) continue;
        if (auto page = FitAt(roomWidthCm, roomHeightCm, needs, options.paper, orientation, scale)) return page;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PageLayout> LayOutPage(double roomWidthCm, double roomHeightCm, const TextNeeds& needs,
                                     const PaperOptions& options) {
    if (options.orientation != Orientation::Best)
        return Largest(roomWidthCm, roomHeightCm, needs, options, options.orientation);
    const auto portrait = Largest(roomWidthCm, roomHeightCm, needs, options, Orientation::Portrait);
    const auto landscape = Largest(roomWidthCm, roomHeightCm, needs, options, Orientation::Landscape);
    // At the same scale the sheet lies as the room does on the screen, its longer
    // side across.
    if (portrait && (!landscape || portrait->scale < landscape->scale)) return portrait;
    return landscape;
}

}  // namespace zar
