#pragma once
// A PDF read back as a reader's tools see it: its pixels through pdftoppm (at 254 dots
// an inch, 100 pixels a centimetre of paper) and its text through pdftotext.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zar::test {

// A page rendered in grey, one byte a pixel, 100 pixels a centimetre of paper.
struct Raster {
    int width = 0, height = 0;
    std::vector<uint8_t> grey;
    int At(long x, long y) const { return grey[static_cast<std::size_t>(y) * width + x]; }
    bool Inside(long x, long y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Beyond the page counts as dark, so that a search outwards always ends.
    bool Dark(long x, long y) const { return !Inside(x, y) || At(x, y) < 128; }
};
// The pixels not quite white within `border` pixels of the page's edges: what was
// drawn in its margins.
long InkWithinEdges(const Raster& page, long border);
// The first page of the PDF through pdftoppm; an empty raster (and a failure) when it
// cannot be read.
Raster Rasterise(const std::filesystem::path& pdf, int dpi = 254);
// What pdftotext gives, its lines as they are laid out on the page.
std::string PdfText(const std::filesystem::path& pdf);
// A tool's standard output and its exit code.
std::string ToolOutput(const std::string& command, int* exitCode = nullptr);

}  // namespace zar::test
