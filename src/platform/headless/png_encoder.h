#pragma once
// PNG images made in memory: the one encoder of every picture the programs write as a
// PNG (the screen's snapshots, zar-render's pictures, the desktop icon). Writing the
// bytes to a file is the caller's.
#include <cstdint>
#include <vector>

namespace zar {

struct PngColour {
    uint8_t r, g, b;
};

// An 8-bit palette image: height rows of width colour indexes, one row after the other.
// Empty when it cannot be made.
std::vector<uint8_t> EncodePalettePng(int width, int height, const uint8_t* indexes, const PngColour* palette,
                                      int colours);
// An 8-bit RGBA image: height rows of width pixels of four bytes each.
std::vector<uint8_t> EncodeRgbaPng(int width, int height, const uint8_t* rgba);

}  // namespace zar
