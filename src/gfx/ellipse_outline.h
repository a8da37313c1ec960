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
    int64_t xr = 0, yr = 0;
    int64_t a2 = 0, b2 = 0;  // xr squared, yr squared
    // Flat part: the columns around the point of slope -1, where the walk may lag
    // behind the curve, and the running maximum of (y + column) over them.
    int64_t lastColumn = 0;  // the last column in which the curve has a point
    int64_t lagFrom = 0;
    int64_t lagMax[6] = {};
    int64_t flatColumns = 0;
    // Steep part: the offset that its start carries, in quarters, and the first row
    // from which the walk follows the curve.
    int64_t steepX = 0, steepY = 0;
    __int128 bias4 = 0;
    int64_t followFrom = -1;
    int64_t followLimit = 0;
};

QuadrantWalk StartQuadrantWalk(int64_t xr, int64_t yr);

// Calls visit(dx, dy) once for every point of the walk with x0 <= dx <= x1 and
// y0 <= dy <= y1.
void VisitQuadrant(const QuadrantWalk& walk, int64_t x0, int64_t x1, int64_t y0, int64_t y1,
                   const std::function<void(int64_t dx, int64_t dy)>& visit);

}  // namespace zar
