#pragma once
// The three built-in fonts: 0 an 8 x 8 bitmap font, 1 (triplex) and 2 (small) stroked
// fonts drawn as vector strokes scaled by the size. Text is code page 852 bytes.
#include <functional>
#include <string_view>

namespace zar {

using PixelPlot = std::function<void(long x, long y)>;

// Width in pixels of what FontDrawText draws for the same arguments.
int FontTextWidth(int font, int size, std::string_view text);

// Draws text with its top-left corner at (x, y), calling plot for every pixel it sets
// (a pixel may be reported more than once). Returns the advance, equal to FontTextWidth.
int FontDrawText(int font, int size, long x, long y, std::string_view text, const PixelPlot& plot);

}  // namespace zar
