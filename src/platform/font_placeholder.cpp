// Temporary: boxes in place of glyphs until the real fonts land.
#include "platform/font.h"

namespace zar {

static int Advance(int font, int size) { return font == 0 ? 8 * size : 6 * size / 4 + 1; }

int FontTextWidth(int font, int size, std::string_view text) {
    return static_cast<int>(text.size()) * Advance(font, size);
}

int FontDrawText(int font, int size, long x, long y, std::string_view text, const PixelPlot& plot) {
    int a = Advance(font, size);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ') plot(x + static_cast<long>(i) * a, y);
    return FontTextWidth(font, size, text);
}

}  // namespace zar
