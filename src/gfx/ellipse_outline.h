#pragma once
// The outline of an ellipse as the midpoint walk visits it, reached without walking:
// the points that fall in a window are found directly, so drawing an arc costs what
// the screen can show of it, not what its radii are.
#include <cstdint>
#include <functional>

namespace zar {

// One quadrant (dx >= 0, dy >= 0) of the walk around the origin with radii xr, yr >= 0.
// Its flat part has one point per column, from (0, yr) up to column flatColumns - 1;
// its steep part one point per row, from (steepX, steepY) down to row 0. The remaining
// fields are the exact state of both parts in closed form (see the .cpp).
struct QuadrantWalk {
    long xr = 0, yr = 0;
    int64_t a2 = 0, b2 = 0;  // xr squared, yr squared
    // Flat part: the columns around the point of slope -1, where the walk may lag
    // behind the curve, and the running maximum of (y + column) over them.
    long lastColumn = 0;  // the last column in which the curve has a point
    long lagFrom = 0;
    long lagMax[6] = {};
    long flatColumns = 0;
    // Steep part: the offset that its start carries, in quarters, and the first row
    // from which the walk follows the curve.
    long steepX = 0, steepY = 0;
    __int128 bias4 = 0;
    long followFrom = -1;
    long followLimit = 0;
};

QuadrantWalk StartQuadrantWalk(long xr, long yr);

// Calls visit(dx, dy) once for every point of the walk with x0 <= dx <= x1 and
// y0 <= dy <= y1.
void VisitQuadrant(const QuadrantWalk& walk, long x0, long x1, long y0, long y1,
                   const std::function<void(long dx, long dy)>& visit);

}  // namespace zar
