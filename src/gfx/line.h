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

// The pixels of RasterLine's line that lie in the box left <= x <= right, top <= y <=
// bottom, and only those: the cost follows the box, not the line's length.
//
// RasterLine steps the longer axis on every turn and the shorter one when its error
// says so; after n turns the shorter axis has moved m(n) = ceil((2·n·minor − major) /
// (2·major)) pixels. Both coordinates are monotone in n, so the turns inside the box
// form one run, found by bisection and then walked as RasterLine walks it.
template <typename Plot>
void RasterLineIn(long x1, long y1, long x2, long y2, long left, long top, long right, long bottom, Plot&& plot) {
    const long dx = x2 > x1 ? x2 - x1 : x1 - x2;
    const long dy = y2 > y1 ? y2 - y1 : y1 - y2;
    const long sx = x1 < x2 ? 1 : -1;
    const long sy = y1 < y2 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    auto minorAfter = [&](long n) -> long {
        if (major == 0) return 0;
        long p = 2 * n * minor - major, q = 2 * major;
        return p >= 0 ? (p + q - 1) / q : -((-p) / q);
    };
    auto stepsX = [&](long n) { return xMajor ? n : minorAfter(n); };
    auto stepsY = [&](long n) { return xMajor ? minorAfter(n) : n; };
    // The smallest n in [lo, hi] for which pred holds (rising in n), or hi + 1.
    auto firstTrue = [](long lo, long hi, auto pred) {
        while (lo <= hi) {
            long mid = lo + (hi - lo) / 2;
            if (pred(mid)) hi = mid - 1;
            else lo = mid + 1;
        }
        return lo;
    };
    // Steps along each axis that keep it inside the box.
    const long xLo = sx > 0 ? left - x1 : x1 - right, xHi = sx > 0 ? right - x1 : x1 - left;
    const long yLo = sy > 0 ? top - y1 : y1 - bottom, yHi = sy > 0 ? bottom - y1 : y1 - top;
    long first = firstTrue(0, major, [&](long n) { return stepsX(n) >= xLo && stepsY(n) >= yLo; });
    long last = firstTrue(first, major, [&](long n) { return stepsX(n) > xHi || stepsY(n) > yHi; }) - 1;
    if (first > last) return;
    long i = stepsX(first), j = stepsY(first);
    long x = x1 + sx * i, y = y1 + sy * j;
    long err = dx - dy - i * dy + j * dx;
    for (long n = first; n <= last; ++n) {
        plot(x, y);
        long e2 = 2 * err;
        if (e2 > -dy) { err -= dy; x += sx; }
        if (e2 < dx) { err += dx; y += sy; }
    }
}

}  // namespace zar
