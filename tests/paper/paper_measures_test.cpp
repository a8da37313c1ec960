// The paper measured as a reader measures it: with a ruler on the pixels of the page at
// 100 pixels a centimetre of paper, and with the text a viewer finds in it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "paper/paper_file.h"
#include "paper/paper_fixture.h"
#include "support/pdf_pages.h"
#include "support/disk.h"

namespace zar {
namespace {

using test::Raster;

struct Span {
    long first, last;  // the floor's pixels, both ends included
    long Length() const { return last - first + 1; }
};

// From a pixel of the floor outwards to the first dark pixel each way, along x or y.
Span WhiteRun(const Raster& page, long x, long y, bool horizontal) {
    const long step_x = horizontal ? 1 : 0, step_y = horizontal ? 0 : 1;
    long bx = x, by = y, ax = x, ay = y;
    while (!page.Dark(bx - step_x, by - step_y)) bx -= step_x, by -= step_y;
    while (!page.Dark(ax + step_x, ay + step_y)) ax += step_x, ay += step_y;
    return horizontal ? Span{bx, ax} : Span{by, ay};
}

// The dark run that starts at or next to (x, y) going one way, and how far it reaches.
long DarkEnd(const Raster& page, long x, long y, long dx, long dy) {
    while (!page.Dark(x, y)) x += dx, y += dy;
    while (page.Inside(x + dx, y + dy) && page.Dark(x + dx, y + dy)) x += dx, y += dy;
    return dx ? x : y;
}

// The longest horizontal dark run on the page: the outer line of a wall.
struct DarkRun {
    long y, first, last;
};
DarkRun LongestRow(const Raster& page) {
    DarkRun best{0, 0, -1};
    for (long y = 0; y < page.height; ++y)
        for (long x = 0; x < page.width;) {
            if (!page.Dark(x, y)) {
                ++x;
                continue;
            }
            long end = x;
            while (end + 1 < page.width && page.Dark(end + 1, y)) ++end;
            if (end - x > best.last - best.first) best = {y, x, end};
            x = end + 1;
        }
    return best;
}

class PaperMeasures : public testing::Test {
protected:
    void SetUp() override {
        test::MeasuredDesign();
        const PaperOutcome outcome = WritePaperFile((dir.Path() / "plan.pdf").string(), PaperFormat::Pdf, PaperOptions{});
        ASSERT_TRUE(outcome.fits);
        ASSERT_EQ(outcome.error, FileError::None);
        ASSERT_EQ(outcome.scale, 50);
        page = test::Rasterise(dir.Path() / "plan.pdf");
        ASSERT_GT(page.width, 1);
        // The longest line of the page is the outer face of the bottom wall, whose
        // window keeps it whole. Straight up from its middle, past the wall, lies the
        // floor: the first white stretch longer than the wall is thick.
        const DarkRun wall = LongestRow(page);
        ASSERT_GT(wall.last - wall.first, 900);
        const long cx = (wall.first + wall.last) / 2;
        long y = wall.y, white = 0;
        for (; y > 0 && white < 60; --y) white = page.Dark(cx, y) ? 0 : white + 1;
        floorX = WhiteRun(page, cx, y, true);
        floorY = WhiteRun(page, cx, y, false);
    }

    test::TestDirectory dir;
    Raster page;
    Span floorX{}, floorY{};
};

TEST_F(PaperMeasures, TheRoomAtOneToFiftyIsNineHundredBySevenHundredSixtyPixelsInsideItsOutline) {
    EXPECT_NEAR(floorX.Length(), 900, 1);
    EXPECT_NEAR(floorY.Length(), 760, 1);
}

TEST_F(PaperMeasures, APieceOfAMetreByHalfAMetreIsTwoHundredByAHundredPixels) {
    // "Stůl", 100 x 50 cm, 50 cm from the left wall and 60 from the top one; looked at
    // near its bottom and right edges, away from its texts.
    const long inside_x = floorX.first + 100 + 180, inside_y = floorY.first + 120 + 85;
    const long left = DarkEnd(page, inside_x, inside_y, -1, 0), right = DarkEnd(page, inside_x, inside_y, 1, 0);
    const long top = DarkEnd(page, inside_x, inside_y, 0, -1), bottom = DarkEnd(page, inside_x, inside_y, 0, 1);
    EXPECT_NEAR(right - left + 1, 200, 1);
    EXPECT_NEAR(bottom - top + 1, 100, 1);
}

TEST_F(PaperMeasures, AnOpenEightyCentimetreDoorSwingsOnARadiusOfOneHundredSixtyPixels) {
    // Hinged at its left jamb, 250 cm along the top wall, on the wall's inner face.
    const double hx = floorX.first + 500, hy = floorY.first;
    for (double degrees : {20.0, 45.0, 70.0}) {
        SCOPED_TRACE(degrees);
        const double a = degrees * M_PI / 180;
        // Out along the ray from the hinge, past the leaf, to the arc's dark pixels.
        double first = 0, last = 0;
        for (double r = 20; r < 200; r += 0.25) {
            const long x = std::lround(hx + r * std::cos(a)), y = std::lround(hy + r * std::sin(a));
            if (!page.Dark(x, y)) continue;
            if (first == 0) first = r;
            last = r;
        }
        ASSERT_GT(first, 0) << "no arc on the ray";
        EXPECT_NEAR((first + last) / 2, 160, 1);
    }
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(PaperMeasures, AViewerFindsEveryNameTheRoomsSizesAndTheScale) {
    const std::string text = test::PdfText(dir.Path() / "plan.pdf");
    // On the plan and in the legend; the piece outside the room in the legend only.
    struct Name { const char* name; int times; };
    for (const Name& n : {Name{"Stůl", 2}, Name{"Skříň šatní", 2}, Name{"Židle", 2}, Name{"Křeslo Žluťoučký kůň", 2},
                          Name{"Bedna", 1}})
        EXPECT_EQ(Count(text, n.name), n.times) << n.name << " in\n" << text;
    // The length on its dimension line and in the title block's room size.
    for (const Name& n : {Name{"100 × 50 cm", 1}, Name{"60 × 40 cm, mimo místnost", 1},
                          Name{"Měřítko 1:50, papír A4", 1}, Name{"450 cm", 1}, Name{"380 cm", 2},
                          Name{"Místnost 450 × 380 cm", 1}, Name{"obývák", 1}})
        EXPECT_EQ(Count(text, n.name), n.times) << n.name << " in\n" << text;
}

}  // namespace
}  // namespace zar
