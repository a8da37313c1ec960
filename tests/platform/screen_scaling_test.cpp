// Where the screen lies in the window, and which screen pixel a window point is over.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen_scaling.h"

namespace zar {
namespace {

// Checks the arithmetic that places the 640 x 480 screen in a window and converts points and areas
// between the two. PlaceScreen's result is the input of the mappings in both directions, so most
// tests build a placement first and then map through it. Expected values are written out where
// they can be worked by hand; elsewhere two mappings are checked against each other, a point there
// and back or an area's rectangle against its points. Windows smaller than the screen are covered
// too, where some screen pixels have no window pixel.
TEST(ScreenScaling, WholeFactorIsTheLargestThatFitsAndAtLeastOne) {
    struct Case { int w, h, factor; };
    // The smaller of w / 640 and h / 480 in whole numbers counts: 1920 x 1080 gives 3 and 2, so 2.
    // One pixel short, as in 1279 x 960, drops to 1, and even an empty window gives 1.
    const Case cases[] = {{1600, 1200, 2}, {1920, 1080, 2}, {2560, 1440, 3}, {3840, 2160, 4},
                          {640, 480, 1},   {1279, 960, 1},  {1280, 959, 1},  {1280, 960, 2},
                          {600, 400, 1},   {0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(WholeScaleFactor(c.w, c.h), c.factor);
    }
}

// What the picture leaves free is halved on each axis; an odd pixel goes to the right or bottom
// border.
TEST(ScreenScaling, ScreenIsCentredWithBlackBorders) {
    struct Case { int w, h; ScreenPlacement p; };
    // For 1600 x 1200 the offsets are (1600 - 1280) / 2 = 160 and (1200 - 960) / 2 = 120. With
    // 2000 x 961 the single spare row halves to 0. Factor 0 marks a shrunk picture: in 640 x 200
    // the width is 200 * 640 / 480 = 266, at (640 - 266) / 2 = 187.
    const Case cases[] = {
        {1280, 960, {0, 0, 1280, 960, 2}},   {1600, 1200, {160, 120, 1280, 960, 2}},
        {1920, 1080, {320, 60, 1280, 960, 2}}, {1000, 1000, {180, 260, 640, 480, 1}},
        {640, 480, {0, 0, 640, 480, 1}},     {2000, 961, {360, 0, 1280, 960, 2}},
        // Smaller than the screen: shrunk, proportions kept.
        {320, 240, {0, 0, 320, 240, 0}},     {320, 480, {0, 120, 320, 240, 0}},
        {640, 200, {187, 0, 266, 200, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ScreenPlacement p = PlaceScreen(c.w, c.h);
        EXPECT_EQ(p.x, c.p.x);
        EXPECT_EQ(p.y, c.p.y);
        EXPECT_EQ(p.w, c.p.w);
        EXPECT_EQ(p.h, c.p.h);
        EXPECT_EQ(p.factor, c.p.factor);
    }
}

// At factor 2 two window pixels per axis share one screen pixel: 1438 and 1439 both give 639, and
// 1437 gives 638. The axes are clipped separately, so (1599, 119), right of the picture and above
// it, gives (639, 0).
TEST(ScreenScaling, WindowPointsMapToScreenPixelsClippedAtTheBorders) {
    ScreenPlacement p = PlaceScreen(1600, 1200);  // factor 2 at (160, 120)
    struct Case { int wx, wy; long sx, sy; };
    const Case cases[] = {
        {160, 120, 0, 0},     {161, 121, 0, 0},     {162, 123, 1, 1},     {800, 600, 320, 240},
        {1439, 1079, 639, 479}, {1438, 1078, 639, 479}, {1437, 1077, 638, 478},
        // On the black borders: the nearest edge pixel.
        {0, 0, 0, 0},         {159, 600, 0, 240},   {1440, 1080, 639, 479}, {1599, 119, 639, 0},
        {-50, -50, 0, 0},     {5000, 5000, 639, 479},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wx) + "," + std::to_string(c.wy));
        ScreenPoint s = WindowToScreen(p, c.wx, c.wy);
        EXPECT_EQ(s.x, c.sx);
        EXPECT_EQ(s.y, c.sy);
    }
}

TEST(ScreenScaling, AShrunkScreenStillCoversEveryEdgePixel) {
    ScreenPlacement p = PlaceScreen(320, 480);  // 320 x 240 at y 120
    ScreenPoint first = WindowToScreen(p, 0, 120);
    // A window pixel stands for two screen pixels per axis and takes the first: 319 * 2 = 638 and
    // (359 - 120) * 2 = 478.
    ScreenPoint last = WindowToScreen(p, 319, 359);
    EXPECT_EQ(first.x, 0);
    EXPECT_EQ(first.y, 0);
    EXPECT_EQ(last.x, 638);
    EXPECT_EQ(last.y, 478);
    // Below the picture, (479 - 120) * 2 = 718 is clipped to 479, a row that no window pixel
    // inside the picture gives.
    ScreenPoint below = WindowToScreen(p, 319, 479);
    EXPECT_EQ(below.y, 479);
}

TEST(ScreenScaling, APixelsWindowCentreMapsBackToThePixel) {
    // All these windows hold the screen at factor 1 or more. In a shrunk one several screen pixels
    // share a window pixel, and the way back could not tell them apart. 1919 x 1079 adds odd
    // borders.
    const int sizes[][2] = {{640, 480}, {1280, 960}, {1600, 1200}, {1919, 1079}, {700, 500}, {3840, 2160}};
    const long points[][2] = {{0, 0}, {639, 479}, {320, 240}, {1, 478}, {123, 45}, {638, 1}};
    for (const auto& size : sizes) {
        ScreenPlacement p = PlaceScreen(size[0], size[1]);
        for (const auto& pt : points) {
            SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]) + " at " + std::to_string(pt[0]) +
                         "," + std::to_string(pt[1]));
            int wx, wy;
            ScreenToWindow(p, pt[0], pt[1], wx, wy);
            ScreenPoint back = WindowToScreen(p, wx, wy);
            EXPECT_EQ(back.x, pt[0]);
            EXPECT_EQ(back.y, pt[1]);
        }
    }
    // The centre lies factor / 2 into the pixel's block: 160 + 2 / 2 = 161 at factor 2, and 639 *
    // 3 + 3 / 2 = 1918 at factor 3.
    int wx, wy;
    ScreenToWindow(PlaceScreen(1600, 1200), 0, 0, wx, wy);
    EXPECT_EQ(wx, 161);
    EXPECT_EQ(wy, 121);
    ScreenToWindow(PlaceScreen(1920, 1440), 639, 479, wx, wy);  // factor 3
    EXPECT_EQ(wx, 1918);
    EXPECT_EQ(wy, 1438);
}

TEST(ScreenScaling, AreasMapToTheWindowPixelsShowingThem) {
    ScreenPlacement p = PlaceScreen(1600, 1200);
    struct Case { ScreenArea area; WindowRect rect; };
    // The first rectangle starts at 160 + 10 * 2 = 180 and 120 + 20 * 2 = 160. In the third the
    // area is first cut to 640 and 480, leaving 10 x 10 screen pixels. An empty area gives all
    // zeros, without the picture's offset.
    const Case cases[] = {
        {{10, 20, 15, 30}, {180, 160, 10, 20}},
        {{0, 0, 640, 480}, {160, 120, 1280, 960}},
        {{630, 470, 700, 500}, {1420, 1060, 20, 20}},  // clipped to the screen
        {{5, 5, 5, 9}, {0, 0, 0, 0}},                  // empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.area.x0) + "," + std::to_string(c.area.y0));
        WindowRect r = DestinationOf(p, c.area);
        EXPECT_EQ(r.x, c.rect.x);
        EXPECT_EQ(r.y, c.rect.y);
        EXPECT_EQ(r.w, c.rect.w);
        EXPECT_EQ(r.h, c.rect.h);
    }
}

// The rectangle must be exact: its edge pixels map into the area, and the picture's pixels one
// step outside do not. A difference would make the mouse point at another pixel than the one drawn
// there.
TEST(ScreenScaling, AnAreasWindowRectangleAgreesWithTheMouseMapping) {
    const int sizes[][2] = {{1600, 1200}, {640, 480}, {1920, 1440}, {320, 240}, {500, 700}, {1000, 600}};
    const ScreenArea areas[] = {{10, 20, 15, 30}, {0, 0, 640, 480}, {1, 1, 2, 2}, {638, 3, 640, 479}, {333, 100, 400, 101}};
    for (const auto& size : sizes) {
        ScreenPlacement p = PlaceScreen(size[0], size[1]);
        for (const auto& a : areas) {
            SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]) + " area " + std::to_string(a.x0) +
                         "," + std::to_string(a.y0));
            WindowRect r = DestinationOf(p, a);
            auto inside = [&](int wx, int wy) {
                ScreenPoint s = WindowToScreen(p, wx, wy);
                return s.x >= a.x0 && s.x < a.x1 && s.y >= a.y0 && s.y < a.y1;
            };
            // Border points map to the nearest edge pixel, so a point outside the picture can seem
            // to lie in an area touching the edge. Such points are left out of the outside checks.
            auto inPicture = [&](int wx, int wy) { return wx >= p.x && wy >= p.y && wx < p.x + p.w && wy < p.y + p.h; };
            if (r.w == 0 || r.h == 0) continue;  // no window pixel shows the area (a shrunk screen)
            // The top and bottom rows are walked here and the left and right columns below; the
            // inside of the rectangle is not visited.
            for (int wx = r.x; wx < r.x + r.w; ++wx) {
                EXPECT_TRUE(inside(wx, r.y)) << wx;
                EXPECT_TRUE(inside(wx, r.y + r.h - 1)) << wx;
                EXPECT_FALSE(inPicture(wx, r.y - 1) && inside(wx, r.y - 1)) << wx;
                EXPECT_FALSE(inPicture(wx, r.y + r.h) && inside(wx, r.y + r.h)) << wx;
            }
            for (int wy = r.y; wy < r.y + r.h; ++wy) {
                EXPECT_TRUE(inside(r.x, wy)) << wy;
                EXPECT_TRUE(inside(r.x + r.w - 1, wy)) << wy;
                EXPECT_FALSE(inPicture(r.x - 1, wy) && inside(r.x - 1, wy)) << wy;
                EXPECT_FALSE(inPicture(r.x + r.w, wy) && inside(r.x + r.w, wy)) << wy;
            }
        }
    }
}

// The union is the smallest rectangle around both, so it can hold pixels of neither, such as (25,
// 45) here. An empty area must not pull a corner towards itself.
TEST(ScreenScaling, UnionCoversBothAndIgnoresEmptyAreas) {
    ScreenArea u = Union({10, 20, 30, 40}, {5, 35, 12, 50});
    EXPECT_EQ(u.x0, 5);
    EXPECT_EQ(u.y0, 20);
    EXPECT_EQ(u.x1, 30);
    EXPECT_EQ(u.y1, 50);
    ScreenArea e = Union({}, {7, 8, 9, 10});
    EXPECT_EQ(e.x0, 7);
    EXPECT_EQ(e.y1, 10);
    EXPECT_TRUE(Union({}, {}).Empty());
}

}  // namespace
}  // namespace zar
