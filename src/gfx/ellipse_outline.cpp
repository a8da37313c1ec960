// The midpoint walk of an ellipse quadrant, with a = xr, b = yr and
// F(x, y) = b²x² + a²y² − a²b², goes in two parts:
//
// flat:  from (0, b), while b²x < a²y: keep (x, y); y drops by one when
//        F(x + 1, y − 1/2) >= 0; x grows by one.
// steep: then, while y >= 0: keep (x, y); x grows by one when
//        F(x + 1/2, y − 1) + bias <= 0; y drops by one.
//
// The walk keeps its decision values in doubles. In the flat part they are exact
// (multiples of 1/4 far below 2^51 for radii up to 2^16); the steep part starts from a
// value computed with rounding, a fixed bias, and then adds exactly. So each step is a
// test of an exact quantity, and the walk has a closed form:
//
// Let g(k) be the curve's row in column k, the largest y with F(k, y − 1/2) < 0. A
// flat step gives y' = clamp(g(k + 1), y − 1, y), so y(k) + k is the running maximum of
// g(j) + j. That sum is (the ceiling of) a concave function, rising up to the point of
// slope −1 and falling after it, so its running maximum is g(k) + k before that point
// and a constant after it.
//
// Let q(r) be the curve's column in row r, the largest x with F(x − 1/2, r) + bias <= 0.
// A steep step gives x' = clamp(q(r − 1), x, x + 1): the walk holds its column while it
// is right of the curve, then x(r) + r is the running minimum of q(j) + j, and the
// minimum of a concave function over an interval lies at one of its ends.
#include "gfx/ellipse_outline.h"

#include <algorithm>
#include <cmath>

namespace zar {
namespace {

using Wide = __int128;

constexpr int64_t None = -(int64_t{1} << 40);  // no point of the curve in that column or row

// The largest odd w >= 1 with c·w² < limit (or <= limit when not strict), else -1.
int64_t LargestOdd(Wide c, Wide limit, bool strict) {
    auto fits = [&](int64_t w) {
        Wide v = c * w * w;
        return strict ? v < limit : v <= limit;
    };
    if (limit <= 0) return -1;
    int64_t w = static_cast<int64_t>(std::sqrt(static_cast<double>(limit) / static_cast<double>(c)));
    while (w > 0 && !fits(w)) --w;
    while (fits(w + 1)) ++w;
    if (w % 2 == 0) --w;
    return w >= 1 && fits(w) ? w : -1;
}

// 4·F(x2 / 2, y2 / 2): F at half-integer points, kept in integers.
Wide F4(const QuadrantWalk& q, Wide x2, Wide y2) { return q.b2 * x2 * x2 + q.a2 * y2 * y2 - Wide{4} * q.a2 * q.b2; }

int64_t CurveRow(const QuadrantWalk& q, int64_t k) {
    const Wide limit = Wide{4} * q.b2 * (Wide{q.a2} - Wide{k} * k);  // a²(2y − 1)² < limit
    const int64_t w = LargestOdd(q.a2, limit, true);
    return w < 0 ? None : (w + 1) / 2;
}

int64_t CurveColumn(const QuadrantWalk& q, int64_t r) {
    const Wide limit = Wide{4} * q.a2 * (Wide{q.b2} - Wide{r} * r) - q.bias4;  // b²(2x − 1)² <= limit
    const int64_t w = LargestOdd(q.b2, limit, false);
    return w < 0 ? -1 : (w + 1) / 2;
}

int64_t RisingSum(const QuadrantWalk& q, int64_t k) {
    int64_t row = CurveRow(q, k);
    return row == None ? None : row + k;
}

// The walk's row in column k of the flat part (or of its continuation past its end).
int64_t FlatRow(const QuadrantWalk& q, int64_t k) {
    if (k <= q.lagFrom) return CurveRow(q, k);
    const int64_t last = std::min({k, q.lagFrom + 5, q.lastColumn});
    return q.lagMax[last - q.lagFrom] - k;
}

// The walk's column in row r of the steep part.
int64_t SteepColumn(const QuadrantWalk& q, int64_t r) {
    if (r >= q.steepY || r > q.followFrom) return q.steepX;
    return std::min(q.followLimit, CurveColumn(q, r) + r) - r;
}

// The smallest value in [lo, hi] for which the rising predicate holds, or hi + 1.
template <typename Pred>
int64_t FirstTrue(int64_t lo, int64_t hi, Pred pred) {
    while (lo <= hi) {
        int64_t mid = lo + (hi - lo) / 2;
        if (pred(mid)) hi = mid - 1;
        else lo = mid + 1;
    }
    return lo;
}

}  // namespace

QuadrantWalk StartQuadrantWalk(int64_t xr, int64_t yr) {
    QuadrantWalk q;
    q.xr = xr;
    q.yr = yr;
    q.a2 = int64_t{xr} * xr;
    q.b2 = int64_t{yr} * yr;
    if (xr == 0 || yr == 0) return q;

    // The last column with a point: 4b²k² < 4a²b² − a².
    const Wide columnLimit = Wide{4} * q.a2 * q.b2 - q.a2;
    q.lastColumn = FirstTrue(0, xr, [&](int64_t k) { return Wide{4} * q.b2 * k * k >= columnLimit; }) - 1;
    // The point of slope −1 lies at a²/√(a² + b²); a few columns either side cover any
    // rounding of it.
    const double slopeOne = static_cast<double>(q.a2) / std::sqrt(static_cast<double>(q.a2) + static_cast<double>(q.b2));
    q.lagFrom = std::clamp(static_cast<int64_t>(std::floor(slopeOne)) - 2, int64_t{0}, q.lastColumn);
    int64_t running = None;
    for (int64_t i = 0; i < 6 && q.lagFrom + i <= q.lastColumn; ++i) {
        running = std::max(running, RisingSum(q, q.lagFrom + i));
        q.lagMax[i] = running;
    }
    q.flatColumns = FirstTrue(0, xr + yr + 2, [&](int64_t x) { return Wide{q.b2} * x >= Wide{q.a2} * FlatRow(q, x); });

    q.steepX = q.flatColumns;
    q.steepY = FlatRow(q, q.steepX);
    // The steep part's first decision value exactly as the walk computes it.
    const double a2 = double(xr) * xr, b2 = double(yr) * yr;
    const int64_t x = q.steepX, y = q.steepY;
    const double d2 = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
    q.bias4 = static_cast<Wide>(d2 * 4) - F4(q, 2 * Wide{x} + 1, 2 * Wide{y} - 2);
    // The rows from which the curve is not left of the walk's start column.
    q.followFrom = FirstTrue(0, q.steepY - 1, [&](int64_t r) { return CurveColumn(q, r) < q.steepX; }) - 1;
    if (q.followFrom >= 0)
        q.followLimit = std::min(q.steepX + q.followFrom + 1, CurveColumn(q, q.followFrom) + q.followFrom);
    return q;
}

void VisitQuadrant(const QuadrantWalk& q, int64_t x0, int64_t x1, int64_t y0, int64_t y1,
                   const std::function<void(int64_t, int64_t)>& visit) {
    x0 = std::max(x0, int64_t{0});
    y0 = std::max(y0, int64_t{0});
    if (x0 > x1 || y0 > y1) return;
    if (q.xr == 0 || q.yr == 0) {
        // A line along an axis: (0, 0) … (xr, 0) and (0, 1) … (0, yr).
        if (y0 == 0)
            for (int64_t i = x0; i <= std::min(x1, q.xr); ++i) visit(i, 0);
        if (x0 == 0)
            for (int64_t j = std::max(y0, int64_t{1}); j <= std::min(y1, q.yr); ++j) visit(0, j);
        return;
    }

    // Flat part: columns in the window whose rows (falling with the column) are too.
    int64_t kLo = x0, kHi = std::min(x1, q.flatColumns - 1);
    if (kLo <= kHi && FlatRow(q, kLo) >= y0 && FlatRow(q, kHi) <= y1) {
        kLo = FirstTrue(kLo, kHi, [&](int64_t k) { return FlatRow(q, k) <= y1; });
        kHi = FirstTrue(kLo, kHi, [&](int64_t k) { return FlatRow(q, k) < y0; }) - 1;
        int64_t y = kLo <= kHi ? FlatRow(q, kLo) : 0;
        for (int64_t k = kLo; k <= kHi; ++k) {
            visit(k, y);
            if (F4(q, 2 * Wide{k} + 2, 2 * Wide{y} - 1) >= 0) --y;
        }
    }

    // Steep part: rows in the window whose columns (falling with the row) are too.
    int64_t rLo = y0, rHi = std::min(y1, q.steepY);
    if (rLo <= rHi && SteepColumn(q, rLo) >= x0 && SteepColumn(q, rHi) <= x1) {
        rLo = FirstTrue(rLo, rHi, [&](int64_t r) { return SteepColumn(q, r) <= x1; });
        rHi = FirstTrue(rLo, rHi, [&](int64_t r) { return SteepColumn(q, r) < x0; }) - 1;
        int64_t x = rLo <= rHi ? SteepColumn(q, rHi) : 0;
        for (int64_t r = rHi; r >= rLo; --r) {
            visit(x, r);
            if (F4(q, 2 * Wide{x} + 1, 2 * Wide{r} - 2) + q.bias4 <= 0) ++x;
        }
    }
}

}  // namespace zar
