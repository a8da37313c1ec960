#pragma once
// Designs for the paper tests, made with the model's own operations, and the paper read
// back as a reader's tools see it: pixels at 100 a centimetre of paper (pdftoppm at 254
// dots an inch), the text a viewer finds (pdftotext), the SVG's own lines.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/design.h"

namespace zar::test {

// Pieces, doors and windows placed by centimetres from the room's inner top-left corner.
void PaperRoom(uint16_t widthCm, uint16_t heightCm, const std::string& name = "obývák");
int PieceAt(uint16_t xCm, uint16_t yCm, uint16_t widthCm, uint16_t heightCm, const std::string& cp852Name);
// A door or window `width` cm wide, `along` cm from the top or left end of the wall.
int DoorOn(uint8_t wall, uint16_t along, uint16_t width, uint8_t swing);
int WindowOn(uint8_t wall, uint16_t along, uint16_t width);

// The room of the paper's measures: 450 x 380 cm; "Stůl" 100 x 50 cm at (50, 60), an
// 80 cm door open from its left jamb at 250 cm on the top wall, a window and more
// pieces, one outside the room and one too small for its name at 1:50.
void MeasuredDesign();

// A page rendered in grey, one byte a pixel, 100 pixels a centimetre of paper.
struct Raster {
    int width = 0, height = 0;
    std::vector<uint8_t> grey;
    int At(long x, long y) const { return grey[static_cast<std::size_t>(y) * width + x]; }
    bool Inside(long x, long y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Beyond the page counts as dark, so that a search outwards always ends.
    bool Dark(long x, long y) const { return !Inside(x, y) || At(x, y) < 128; }
};
// The first page of the PDF through pdftoppm; an empty raster (and a failure) when it
// cannot be read.
Raster Rasterise(const std::filesystem::path& pdf, int dpi = 254);
// What pdftotext gives, in reading order of the lines as laid out.
std::string PdfText(const std::filesystem::path& pdf);
// A tool's standard output and its exit code.
std::string ToolOutput(const std::string& command, int* exitCode = nullptr);

}  // namespace zar::test
