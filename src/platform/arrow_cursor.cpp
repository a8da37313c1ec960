/*
 * Paints the mouse arrow from a table of characters and tells which screen pixels it covers. Both
 * are cut at the screen's edges, so an arrow near the right or lower edge is only partly drawn.
 */
#include "platform/arrow_cursor.h"

#include "gfx/framebuffer.h"

namespace zar {

const char* const ArrowShape[ArrowHeight] = {
    "X..........",
    "XX.........",
    "XOX........",
    "XOOX.......",
    "XOOOX......",
    "XOOOOX.....",
    "XOOOOOX....",
    "XOOOOOOX...",
    "XOOOOOOOX..",
    "XOOOOOOOOX.",
    "XOOOOOXXXXX",
    "XOOXOOX....",
    "XOX.XOOX...",
    "XX..XOOX...",
    "X....XOOX..",
    ".....XOOX..",
    "......XX...",
};

ScreenArea ArrowArea(long x, long y) {
    // The pointer never leaves the screen, so the sums stay small.
    auto ix = static_cast<int>(x), iy = static_cast<int>(y);
    // The far edges are exclusive: with its tip at (100, 50) the arrow covers x 100 to 110 and y
    // 50 to 66.
    return ClipToScreen({ix, iy, ix + ArrowWidth, iy + ArrowHeight});
}

ScreenArea ArrowArea(ArrowAt arrow) { return arrow.shown ? ArrowArea(arrow.x, arrow.y) : ScreenArea{}; }

void DrawArrow(uint32_t* picture, int pitch, long x, long y, ScreenArea clip) {
    // Keeps the row and column tests below within the picture even when the caller's clip reaches
    // beyond it.
    clip = ClipToScreen(clip);
    for (int row = 0; row < ArrowHeight; ++row) {
        long py = y + row;
        if (py < clip.y0 || py >= clip.y1) continue;
        for (int col = 0; col < ArrowWidth; ++col) {
            long px = x + col;
            char c = ArrowShape[row][col];
            if (px < clip.x0 || px >= clip.x1 || c == '.') continue;
            picture[py * pitch + px] = c == 'O' ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
}

}  // namespace zar
