#pragma once
// The SVG as cairo writes it, finished: its texts added as text elements, which a
// viewer can search and copy (cairo would write them as glyph outlines), and the ids
// cairo numbers across the whole process made the same for every file.
#include <string>
#include <vector>

#include "paper/page_canvas.h"

namespace zar {

std::string FinishedSvg(const std::string& cairoSvg, const std::vector<TextRun>& texts);

}  // namespace zar
