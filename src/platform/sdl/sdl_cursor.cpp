/*
 * Paints the arrow, kept as a map of characters, pixel by pixel into a screen-sized picture.
 */
#include "platform/sdl/sdl_cursor.h"

#include "platform/framebuffer.h"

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

void DrawArrow(uint32_t* picture, int pitch, long x, long y) {
    for (int row = 0; row < ArrowHeight; ++row) {
        long py = y + row;
        // The tip may lie near or beyond an edge: at y = -5 rows 0 to 4 are skipped and row 5
        // lands on picture row 0. Columns are cut the same way.
        if (py < 0 || py >= ScreenHeight) continue;
        for (int col = 0; col < ArrowWidth; ++col) {
            long px = x + col;
            char c = ArrowShape[row][col];
            if (px < 0 || px >= ScreenWidth || c == '.') continue;
            picture[py * pitch + px] = c == 'O' ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
}

}  // namespace zar
