#pragma once
#include <cstdint>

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

// The pixels of RasterLine's line that lie in the box left <= x <= right, top <= y <=
// bottom, and only those: the cost follows the box, not the line's length.
//
// RasterLine steps the longer axis on every turn and the shorter one when its error
// says so; after n turns the shorter axis has moved m(n) = ceil((2·n·minor − major) /
// (2·major)) pixels. Both coordinates are monotone in n, so the turns inside the box
// form one run, found by bisection and then walked as RasterLine walks it. The sums
// reach 2^35, so they are kept in 64 bits where long is narrower (the web build).
template <typename Plot>
void RasterLineIn(long x1, long y1, long x2, long y2, long left, long top, long right, long bottom, Plot&& plot) {
    const int64_t dx = x2 > x1 ? x2 - x1 : x1 - x2;
    const int64_t dy = y2 > y1 ? y2 - y1 : y1 - y2;
    const int64_t sx = x1 < x2 ? 1 : -1;
    const int64_t sy = y1 < y2 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    auto minorAfter = [&](int64_t n) -> int64_t {
        if (major == 0) return 0;
        int64_t p = 2 * n * minor - major, q = 2 * major;
        return p >= 0 ? (p + q - 1) / q : -((-p) / q);
    };
    auto stepsX = [&](int64_t n) { return xMajor ? n : minorAfter(n); };
    auto stepsY = [&](int64_t n) { return xMajor ? minorAfter(n) : n; };
    // The smallest n in [lo, hi] for which pred holds (rising in n), or hi + 1.
    auto firstTrue = [](int64_t lo, int64_t hi, auto pred) {
        while (lo <= hi) {
            int64_t mid = lo + (hi - lo) / 2;
            if (pred(mid)) hi = mid - 1;
            else lo = mid + 1;
        }
        return lo;
    };
    // Steps along each axis that keep it inside the box.
    const int64_t xLo = sx > 0 ? left - x1 : x1 - right, xHi = sx > 0 ? right - x1 : x1 - left;
    const int64_t yLo = sy > 0 ? top - y1 : y1 - bottom, yHi = sy > 0 ? bottom - y1 : y1 - top;
    int64_t first = firstTrue(0, major, [&](int64_t n) { return stepsX(n) >= xLo && stepsY(n) >= yLo; });
    int64_t last = firstTrue(first, major, [&](int64_t n) { return stepsX(n) > xHi || stepsY(n) > yHi; }) - 1;
    if (first > last) return;
    int64_t i = stepsX(first), j = stepsY(first);
    int64_t x = x1 + sx * i, y = y1 + sy * j;
    int64_t err = dx - dy - i * dy + j * dx;
    for (int64_t n = first; n <= last; ++n) {
        plot(static_cast<long>(x), static_cast<long>(y));
        int64_t e2 = 2 * err;
        if (e2 > -dy) { err -= dy; x += sx; }
        if (e2 < dx) { err += dx; y += sy; }
    }
}

}  // namespace zar
