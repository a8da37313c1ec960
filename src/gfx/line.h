#pragma once

namespace zar {

// Visits every pixel of the line from (x1, y1) to (x2, y2), both ends included, each
// exactly once, so that a line drawn twice in XOR mode leaves no trace.
template <typename Plot>
void RasterLine(long x1, long y1, long x2, long y2, Plot&& plot) {
    long dx = x2 > x1 ? x2 - x1 : x1 - x2;
    long dy = y2 > y1 ? y2 - y1 : y1 - y2;
    long sx = x1 < x2 ? 1 : -1;
    long sy = y1 < y2 ? 1 : -1;
    long err = dx - dy;
    for (;;) {
        plot(x1, y1);
        if (x1 == x2 && y1 == y2) break;
        long e2 = 2 * err;
        if (e2 > -dy) { err -= dy; x1 += sx; }
        if (e2 < dx) { err += dx; y1 += sy; }
    }
}

}  // namespace zar
