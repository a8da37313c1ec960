// What a backend draws anew: the changed parts of the screen and the arrow's places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "gfx/colours.h"
#include "platform/changed_areas.h"

namespace zar {
namespace {

// Counts for each pixel how many areas hold it: 0 is not redrawn, 1 is right, 2 or more means
// areas overlap. Areas are half open, with x1 and y1 just outside. The loops are clamped to the
// screen, so an area reaching beyond it fails the check above without writing outside the vector.
std::vector<int> Coverage(const std::vector<ScreenArea>& areas) {
    std::vector<int> covered(ScreenWidth * ScreenHeight);
    for (const ScreenArea& a : areas) {
        EXPECT_FALSE(a.Empty());
        EXPECT_TRUE(a.x0 >= 0 && a.y0 >= 0 && a.x1 <= ScreenWidth && a.y1 <= ScreenHeight);
        for (int y = std::max(a.y0, 0); y < std::min(a.y1, ScreenHeight); ++y)
            for (int x = std::max(a.x0, 0); x < std::min(a.x1, ScreenWidth); ++x) ++covered[y * ScreenWidth + x];
    }
    return covered;
}

// Both corners belong to the outline, unlike the half-open areas: from 100 to 300 it is 201 pixels
// wide.
void Outline(Framebuffer& f, int x0, int y0, int x1, int y1, uint8_t colour) {
    for (int x = x0; x <= x1; ++x) f.pixels[y0][x] = f.pixels[y1][x] = colour;
    for (int y = y0; y <= y1; ++y) f.pixels[y][x0] = f.pixels[y][x1] = colour;
}

TEST(ChangedAreas, CoverEveryChangedPixelOnceAndLittleElse) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> changed;
        std::size_t areas;  // how many
        // The sum over all areas, which pins down how many unchanged pixels may be drawn along
        // with the changed ones.
        int covered;        // pixels
    };
    // Changes are gathered in tiles of 16 pixels and trimmed to what changed. Pixels 15 and 16 lie
    // in different tiles and stay two areas. The column's three tiles lie one under another and
    // join into one area, rows 20 to 60, so 41 pixels. Runs of different widths do not join: one
    // pixel above a run from 20 to 40 costs 1 + 21, where one rectangle round both would cost far
    // more.
    const Case cases[] = {
        {"nothing", {}, 0, 0},
        {"one pixel", {{5, 7}}, 1, 1},
        {"far apart", {{600, 3}, {2, 470}}, 2, 2},
        {"corners", {{0, 0}, {639, 479}}, 2, 2},
        {"one tile's pixels and another's", {{320, 240}, {321, 240}, {100, 240}}, 2, 2 + 1},
        {"two tiles touching", {{15, 15}, {16, 16}}, 2, 2},
        {"a column", {{40, 20}, {40, 40}, {40, 60}}, 1, 41},
        {"a wider run under a narrower one", {{20, 5}, {20, 20}, {40, 20}}, 2, 1 + 21},
        {"a narrower run under a wider one", {{20, 5}, {40, 5}, {20, 20}}, 2, 21 + 1},
    };
    auto now = std::make_unique<Framebuffer>();
    auto before = std::make_unique<Framebuffer>();
    std::vector<ScreenArea> areas;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(before->pixels, Cyan, sizeof before->pixels);
        std::memcpy(now->pixels, before->pixels, sizeof now->pixels);
        // Red differs from the Cyan of both buffers, so exactly the listed pixels count as
        // changed.
        for (auto [x, y] : c.changed) now->pixels[y][x] = Red;
        ChangedAreas(*now, before->pixels, 0, ScreenHeight, areas);
        std::vector<int> covered = Coverage(areas);
        for (auto [x, y] : c.changed) EXPECT_EQ(covered[y * ScreenWidth + x], 1) << x << "," << y;
        EXPECT_EQ(areas.size(), c.areas);
        int total = 0;
        for (int n : covered) {
            // Unchanged pixels may be covered as well, but not twice.
            EXPECT_LE(n, 1);
            total += n;
        }
        EXPECT_EQ(total, c.covered);
    }
}

TEST(ChangedAreas, AMovedOutlineCostsItsEdgesAndAFullRedrawOneArea) {
    auto now = std::make_unique<Framebuffer>();
    auto before = std::make_unique<Framebuffer>();
    std::memset(before->pixels, Black, sizeof before->pixels);
    std::memcpy(now->pixels, before->pixels, sizeof now->pixels);
    Outline(*before, 100, 100, 300, 260, LightGreen);
    // Moved 4 pixels to the right. The long edges overlap from 104 to 300 and do not change there,
    // so only their ends and the upright sides differ.
    Outline(*now, 104, 100, 304, 260, LightGreen);
    std::vector<ScreenArea> areas;
    ChangedAreas(*now, before->pixels, 0, ScreenHeight, areas);
    std::vector<int> covered = Coverage(areas);
    int total = 0;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
            if (now->pixels[y][x] != before->pixels[y][x]) {
                EXPECT_EQ(covered[y * ScreenWidth + x], 1) << x << "," << y;
            }
            EXPECT_LE(covered[y * ScreenWidth + x], 1);
            total += covered[y * ScreenWidth + x];
        }
    // The bounding rectangle is 205 x 161; the tiles along the edges are a fraction of it.
    EXPECT_LT(total, 205 * 161 / 3);
    EXPECT_LE(areas.size(), 4u);

    // Only the rows asked about are looked at.
    ChangedAreas(*now, before->pixels, 120, 240, areas);
    // The first row is rounded down to its tile, so 120 gives 112, which is 7 x 16; 240 is already
    // a tile's edge. The top and bottom edges lie outside these rows.
    for (const ScreenArea& a : areas) EXPECT_TRUE(a.y0 >= 112 && a.y1 <= 240) << a.y0 << "-" << a.y1;
    EXPECT_EQ(areas.size(), 2u);  // the two sides

    // Blue is in neither outline nor background, so each pixel differs and all the tiles join into
    // one area.
    std::memset(now->pixels, Blue, sizeof now->pixels);
    ChangedAreas(*now, before->pixels, 0, ScreenHeight, areas);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].x0, 0);
    EXPECT_EQ(areas[0].y0, 0);
    EXPECT_EQ(areas[0].x1, ScreenWidth);
    EXPECT_EQ(areas[0].y1, ScreenHeight);
}

TEST(AreasToShow, TheWholeScreenFirstThenWhatChangedAndWhereTheArrowWasAndIs) {
    auto screen = std::make_unique<Framebuffer>();
    auto shown = std::make_unique<ShownScreen>();
    std::memset(screen->pixels, Cyan, sizeof screen->pixels);
    screen->generation = 7;
    // The rows drawn since the last showing, half open like the areas; here the whole screen.
    shown->written = {0, ScreenHeight};
    std::vector<ScreenArea> areas;
    // Checks the areas in order and also that shown has caught up: same pixels, no rows left to
    // compare, same generation. The next call builds on that state. A failed ASSERT leaves only
    // the lambda, not the test.
    auto expectAreas = [&](std::vector<ScreenArea> want) {
        ASSERT_EQ(areas.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(areas[i].x0, want[i].x0) << i;
            EXPECT_EQ(areas[i].y0, want[i].y0) << i;
            EXPECT_EQ(areas[i].x1, want[i].x1) << i;
            EXPECT_EQ(areas[i].y1, want[i].y1) << i;
        }
        EXPECT_EQ(std::memcmp(shown->pixels, screen->pixels, sizeof shown->pixels), 0);
        EXPECT_TRUE(shown->written.Empty());
        EXPECT_EQ(shown->generation, screen->generation);
    };

    // With the whole screen asked for, the arrow's place adds no area of its own.
    AreasToShow(*shown, *screen, ArrowAt{true, 100, 50}, true, areas);
    expectAreas({{0, 0, ScreenWidth, ScreenHeight}});
    EXPECT_EQ(shown->arrow, (ArrowAt{true, 100, 50}));

    AreasToShow(*shown, *screen, ArrowAt{true, 100, 50}, false, areas);
    expectAreas({});
    // The old place comes first, to be cleared, then the new one. At (630, 470) the arrow would
    // reach past the screen, so its area is cut at the edges.
    AreasToShow(*shown, *screen, ArrowAt{true, 630, 470}, false, areas);
    expectAreas({{100, 50, 100 + ArrowWidth, 50 + ArrowHeight}, {630, 470, ScreenWidth, ScreenHeight}});
    // Hiding leaves one place to restore, the one where the arrow was last seen.
    AreasToShow(*shown, *screen, ArrowAt{false, 630, 470}, false, areas);
    expectAreas({{630, 470, ScreenWidth, ScreenHeight}});
    AreasToShow(*shown, *screen, ArrowAt{false, 10, 10}, false, areas);  // moved while hidden
    expectAreas({});

    screen->pixels[200][300] = Red;
    screen->generation = 8;
    // The pixel was set directly in the buffer, so the test itself must note the row and raise the
    // generation. Only row 200 is then compared.
    shown->written.Widen(200, 201);
    AreasToShow(*shown, *screen, ArrowAt{false, 10, 10}, false, areas);
    expectAreas({{300, 200, 301, 201}});
}

}  // namespace
}  // namespace zar
