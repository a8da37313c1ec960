// Arcs and lines are found straight where they meet the screen instead of being walked
// from end to end; these tests hold them to the pixels of the plain walks, kept here as
// the reference: the first ellipse routine (build every outline point, sort, test each)
// and the line walked whole and cut to a box afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "gfx/ellipse_outline.h"
#include "gfx/graphics.h"
#include "gfx/line.h"
#include "script/headless_session.h"

namespace zar {
namespace {

using Points = std::vector<std::pair<long, long>>;

// The first routine's quadrant walk (dx >= 0, dy >= 0), point by point.
Points ReferenceQuadrant(long xr, long yr) {
    // Radii 2 and 1 give (0,1), (1,1), (2,0): the first loop steps x twice and lowers y once, the
    // second adds the point on the axis.
    Points quadrant;
    // A zero radius leaves a straight run along one axis. The second loop starts at 1 because the
    // first has already added (0, 0).
    if (xr == 0 || yr == 0) {
        for (long i = 0; i <= xr; ++i) quadrant.emplace_back(i, 0);
        for (long j = 1; j <= yr; ++j) quadrant.emplace_back(0, j);
        return quadrant;
    }
    // Doubles, because a2 * b2 reaches 2^64 at the largest radii, more than a signed 64-bit
    // integer holds.
    double a2 = double(xr) * xr, b2 = double(yr) * yr;
    long x = 0, y = yr;
    // The ellipse equation at (1, yr - 0.5), halfway between the two candidates for the next
    // point. Below zero that midpoint is inside the ellipse and y stays; otherwise y drops by one.
    double d1 = b2 - a2 * yr + 0.25 * a2;
    while (b2 * x < a2 * y) {
        quadrant.emplace_back(x, y);
        if (d1 < 0) d1 += b2 * (2 * x + 3);
        else { d1 += b2 * (2 * x + 3) + a2 * (-2 * y + 2); --y; }
        ++x;
    }
    // From here the outline is steep, so y moves at each step and x only sometimes. The midpoint
    // is now (x + 0.5, y - 1); above zero it lies outside and x stays.
    double d2 = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
    while (y >= 0) {
        quadrant.emplace_back(x, y);
        if (d2 > 0) d2 += a2 * (-2 * y + 3);
        else { d2 += b2 * (2 * x + 2) + a2 * (-2 * y + 3); ++x; }
        --y;
    }
    return quadrant;
}

// The first routine whole, drawing into `pixels` instead of the screen.
using Frame = uint8_t[ScreenHeight][ScreenWidth];
// Mirrors the quadrant into the whole outline, keeps the points whose angle lies in the arc and
// plots those on the screen. Angles are in degrees, counted anticlockwise from the right.
void ReferenceEllipse(Frame& pixels, int colour, long cx, long cy, int startAngle, int endAngle, long xr, long yr) {
    xr = std::labs(xr);
    yr = std::labs(yr);
    if (xr > (1L << 16) || yr > (1L << 16)) return;
    // % keeps the sign of a negative angle, hence the second round: -90 becomes 270.
    int start = ((startAngle % 360) + 360) % 360;
    int end = ((endAngle % 360) + 360) % 360;
    // An arc through 0 gets an end above 360: 350 to 10 becomes 350 to 370. 0 to 360 reduces to 0
    // and 0 and is widened to a full turn, while equal arguments such as 30 and 30 keep a single
    // direction.
    if (end <= start && endAngle != startAngle) end += 360;
    auto inArc = [&](long dx, long dy) {
        // Screen y grows downwards, hence -dy. Each offset is scaled by the other radius, so the
        // angle is the ellipse's parameter and not the direction seen on screen: with radii 200
        // and 120 the point 141 right and 85 up counts as about 45 degrees. A zero radius scales
        // by 1, which keeps the other offset from vanishing.
        double a = std::atan2(static_cast<double>(-dy) * (xr ? xr : 1), static_cast<double>(dx) * (yr ? yr : 1));
        double deg = a * 180.0 / M_PI;
        if (deg < 0) deg += 360.0;
        const double eps = 1e-9;
        // The margin keeps points exactly on a bound despite rounding. The second half serves ends
        // above 360: in 350 to 370, a point at 5 degrees matches as 365.
        return (deg >= start - eps && deg <= end + eps) || (deg + 360 >= start - eps && deg + 360 <= end + eps);
    };
    Points points;
    for (auto [dx, dy] : ReferenceQuadrant(xr, yr)) {
        points.emplace_back(dx, dy);
        // A point on an axis is its own mirror image there, so the zero checks avoid adding it
        // twice.
        if (dx) points.emplace_back(-dx, dy);
        if (dy) points.emplace_back(dx, -dy);
        if (dx && dy) points.emplace_back(-dx, -dy);
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (auto [dx, dy] : points)
        if (inArc(dx, dy) && OnScreen(cx + dx, cy + dy)) pixels[cy + dy][cx + dx] = static_cast<uint8_t>(colour);
}

// Sorting makes the order of the visit irrelevant, but repeats stay in, so a point visited twice
// fails the comparison.
Points Visited(const QuadrantWalk& walk, long x0, long x1, long y0, long y1) {
    Points out;
    VisitQuadrant(walk, x0, x1, y0, y1, [&](long dx, long dy) { out.emplace_back(dx, dy); });
    std::sort(out.begin(), out.end());
    return out;
}

// Takes its own copy to cut down; the bounds are inclusive, as in Visited, and the result is
// sorted the same way.
Points Within(Points points, long x0, long x1, long y0, long y1) {
    std::erase_if(points, [&](auto p) { return p.first < x0 || p.first > x1 || p.second < y0 || p.second > y1; });
    std::sort(points.begin(), points.end());
    return points;
}

// Radii from the smallest to the largest the routine draws, round and very flat ones,
// and a spread of random ones.
std::vector<std::pair<long, long>> RadiusTable() {
    std::vector<std::pair<long, long>> radii = {
        {0, 0},         {0, 7},         {9, 0},          {1, 1},         {1, 2},          {2, 1},
        {3, 3},         {5, 2},         {17, 17},        {100, 40},      {40, 100},       {427, 427},
        {1000, 999},    {65535, 65535}, {65536, 65536},  {65536, 1},     {1, 65536},      {65535, 3},
        {3, 65535},     {65535, 300},   {300, 65535},    {46341, 46340}, {65536, 65535},  {12345, 54321},
    };
    std::mt19937 random(1234);
    // Uniform in the logarithm, so small radii come up as often as large ones: 1 to 256 is as
    // likely as 256 to 65536.
    auto radius = [&] { return std::lround(std::exp(std::uniform_real_distribution<double>(0, std::log(65536.0))(random))); };
    for (int i = 0; i < 120; ++i) radii.emplace_back(radius(), radius());
    return radii;
}

TEST(EllipseOutline, TheWholeQuadrantIsTheWalksPointForPoint) {
    for (auto [xr, yr] : RadiusTable()) {
        SCOPED_TRACE(testing::Message() << "radii " << xr << ", " << yr);
        Points walked = ReferenceQuadrant(xr, yr);
        std::sort(walked.begin(), walked.end());
        // The window reaches 2^20, well past the largest radius of 65536, so it cuts nothing off.
        ASSERT_EQ(Visited(StartQuadrantWalk(xr, yr), 0, 1L << 20, 0, 1L << 20), walked);
    }
}

TEST(EllipseOutline, AWindowGetsExactlyTheWalksPointsInsideIt) {
    std::mt19937 random(99);
    for (auto [xr, yr] : RadiusTable()) {
        const Points walked = ReferenceQuadrant(xr, yr);
        // One walk serves all the windows of its radii, so this also checks that a visit does not
        // depend on earlier ones.
        const QuadrantWalk walk = StartQuadrantWalk(xr, yr);
        for (int i = 0; i < 12; ++i) {
            // Windows of screen size, placed anywhere around the quadrant, some empty.
            long x0 = std::uniform_int_distribution<long>(-700, xr + 10)(random);
            long y0 = std::uniform_int_distribution<long>(-500, yr + 10)(random);
            // A span of -1 puts x1 just left of x0, an empty window that must yield no points; 639
            // gives 640 columns.
            long x1 = x0 + std::uniform_int_distribution<long>(-1, 639)(random);
            long y1 = y0 + std::uniform_int_distribution<long>(-1, 479)(random);
            SCOPED_TRACE(testing::Message() << "radii " << xr << ", " << yr << ", window " << x0 << ".." << x1 << " x "
                                            << y0 << ".." << y1);
            ASSERT_EQ(Visited(walk, x0, x1, y0, y1), Within(walked, x0, x1, y0, y1));
        }
    }
}

struct ArcCase {
    long cx, cy;
    int start, end;
    long xr, yr;
};

TEST(EllipseOutline, ArcsDrawTheFirstRoutinesPixels) {
    std::vector<ArcCase> cases = {
        // Ordinary arcs and door swings.
        {320, 240, 0, 360, 100, 40}, {320, 240, 270, 360, 80, 80}, {200, 100, 180, 270, 35, 35},
        {100, 400, 0, 90, 50, 50},   {500, 50, 90, 180, 60, 60},   {320, 240, 45, 135, 200, 120},
        {320, 240, -90, 30, 70, 90}, {320, 240, 30, 30, 50, 50},   {320, 240, 350, 10, 300, 300},
        {0, 0, 0, 360, 10, 10},      {639, 479, 90, 270, 400, 5},  {10, 10, 0, 360, 0, 30},
        // Swings tens of thousands of pixels wide crossing the screen from a hinge far off it.
        {65535, 240, 90, 270, 65300, 65300},   {-65000, 240, 270, 450, 65300, 65300},
        {320, 65535 + 200, 0, 180, 65535, 65535}, {320, -65300, 180, 360, 65535, 65535},
        {40000, 30000, 0, 360, 49000, 49000},  {65000, 60, 180, 270, 64800, 64800},
        {-30000, -30000, 270, 360, 42640, 42640}, {60000, 240, 0, 360, 59700, 59200},
        {65535, 65535, 180, 270, 65535, 65535}, {700, 500, 0, 360, 65535, 300},
        // Wholly off the screen although the screen lies within their bounds.
        {320, 240, 0, 360, 65535, 65535},      {300, 250, 270, 360, 65535, 65535},
        {100, 60000, 0, 90, 50000, 50000},
    };
    std::mt19937 random(7);
    // Centres on and around the screen, angles beyond one turn either way and vertical radii down
    // to 0 exercise the normalising and the flat case.
    for (int i = 0; i < 60; ++i) {
        long r = std::uniform_int_distribution<long>(1, 900)(random);
        cases.push_back({std::uniform_int_distribution<long>(-300, 940)(random),
                         std::uniform_int_distribution<long>(-300, 780)(random),
                         std::uniform_int_distribution<int>(-400, 400)(random),
                         std::uniform_int_distribution<int>(-400, 720)(random), r,
                         std::uniform_int_distribution<long>(0, 900)(random)});
    }
    static Frame expected;
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "centre " << c.cx << "," << c.cy << " angles " << c.start << ".." << c.end
                                        << " radii " << c.xr << "," << c.yr);
        HeadlessSession session;
        // Both frames start out black and are compared whole, so a stray pixel fails as surely as
        // a missing one.
        std::memset(Screen().pixels, Black, sizeof Screen().pixels);
        std::memset(expected, Black, sizeof expected);
        SetColor(Yellow);
        Ellipse(c.cx, c.cy, c.start, c.end, c.xr, c.yr);
        ReferenceEllipse(expected, Yellow, c.cx, c.cy, c.start, c.end, c.xr, c.yr);
        ASSERT_EQ(std::memcmp(Screen().pixels, expected, sizeof expected), 0);
    }
}

// The line walked whole, cut to the box afterwards.
Points ReferenceLineIn(long x1, long y1, long x2, long y2, long left, long top, long right, long bottom) {
    // The points stay in the order RasterLine gives them, since the test compares order as well.
    Points out;
    RasterLine(x1, y1, x2, y2, [&](long x, long y) {
        if (x >= left && x <= right && y >= top && y <= bottom) out.emplace_back(x, y);
    });
    return out;
}

TEST(BoundedLine, ABoxGetsTheWholeLinesPixelsInsideItInTheSameOrder) {
    struct Case { long x1, y1, x2, y2; };
    std::vector<Case> cases = {
        {0, 0, 0, 0},          {5, 5, 5, 5},           {0, 0, 10, 0},          {10, 0, 0, 0},
        {0, 0, 0, 10},         {0, 10, 0, 0},          {0, 0, 10, 10},         {10, 10, 0, 0},
        {0, 0, 10, 5},         {0, 0, 5, 10},          {0, 0, 2, 1},           {0, 0, 1, 2},
        {-65536, 240, 65536, 240}, {320, -65536, 320, 65536}, {-65536, -65536, 65536, 65536},
        {-65536, 479, 65536, 0},   {100, 60000, 101, -60000}, {-60000, 20, 60000, 23},
        {300, 240, 300, 65775},    {-4000, -3000, 5000, 4000},
    };
    std::mt19937 random(5);
    // These ends lie mostly far outside the boxes, so many lines miss them or cross in a short
    // stretch; the ends from `near` fall in or close to the screen.
    auto coordinate = [&] { return std::uniform_int_distribution<long>(-70000, 70000)(random); };
    auto near = [&] { return std::uniform_int_distribution<long>(-50, 700)(random); };
    for (int i = 0; i < 300; ++i) cases.push_back({coordinate(), coordinate(), coordinate(), coordinate()});
    for (int i = 0; i < 300; ++i) cases.push_back({near(), near(), near(), near()});
    // The whole screen, a narrow strip, a box reaching into negative coordinates and a single
    // pixel.
    const long boxes[][4] = {{0, 0, 639, 479}, {100, 50, 110, 400}, {-10, -10, 10, 10}, {300, 200, 300, 200}};
    for (const Case& c : cases)
        for (const auto& b : boxes) {
            SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2 << " in box "
                                            << b[0] << "," << b[1] << " - " << b[2] << "," << b[3]);
            Points got;
            RasterLineIn(c.x1, c.y1, c.x2, c.y2, b[0], b[1], b[2], b[3],
                         [&](long x, long y) { got.emplace_back(x, y); });
            // Nothing is sorted here: a box must get its pixels in the sequence of the full walk,
            // including for lines drawn from right to left or upwards.
            ASSERT_EQ(got, ReferenceLineIn(c.x1, c.y1, c.x2, c.y2, b[0], b[1], b[2], b[3]));
        }
}

}  // namespace
}  // namespace zar
