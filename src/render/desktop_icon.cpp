/*
 * Renders one 16 x 16 icon for use outside the program's own screen, as raw RGBA bytes or as SVG
 * text. Both forms write rows but read the icon by x * 16 + y, since it is stored by columns, and
 * both rule out Transparent before the value is used as a palette index.
 */
#include "render/desktop_icon.h"

#include <cstdio>

#include "gfx/colours.h"

namespace zar {

std::vector<uint8_t> IconRgba(const Icon& icon, int size) {
    if (size < 16 || size % 16 != 0) return {};
    const int factor = size / 16;
    std::vector<uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    uint8_t* px = rgba.data();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x, px += 4) {
            // Integer division repeats each icon pixel: at size 32 the factor is 2, so x 6 and 7
            // both read column 3.
            const uint8_t colour = icon[static_cast<std::size_t>((x / factor) * 16 + y / factor)];
            if (colour == Transparent) continue;  // left all zero
            px[0] = Palette[colour].r;
            px[1] = Palette[colour].g;
            px[2] = Palette[colour].b;
            px[3] = 255;
        }
    return rgba;
}

std::string IconSvg(const Icon& icon) {
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\" width=\"256\" height=\"256\""
        " shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16;) {
            const uint8_t colour = icon[static_cast<std::size_t>(x * 16 + y)];
            // Columns 3 to 5 alike give end 6, hence one rectangle at x 3, 3 wide.
            int end = x + 1;
            while (end < 16 && icon[static_cast<std::size_t>(end * 16 + y)] == colour) ++end;
            if (colour != Transparent) {
                char rect[96];
                std::snprintf(rect, sizeof rect, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%02x%02x%02x\"/>\n",
                              x, y, end - x, Palette[colour].r, Palette[colour].g, Palette[colour].b);
                svg += rect;
            }
            x = end;
        }
    return svg + "</svg>\n";
}

}  // namespace zar
