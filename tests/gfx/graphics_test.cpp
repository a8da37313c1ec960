// Exact pixels of the drawing primitives on the screen memory.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "gfx/graphics.h"
#include "script/headless_session.h"
#include "support/pixels.h"

namespace zar {
namespace {

using test::Count;
using test::Paint;
using test::PaintPattern;
using test::PixelsOf;
using test::Points;
using test::SameScreen;

struct LineCase { long x1, y1, x2, y2; };

TEST(GraphicsLine, IncludesBothEndsAndOnePixelPerMajorStep) {
    const LineCase cases[] = {
        {10, 10, 20, 10}, {20, 10, 10, 10}, {30, 5, 30, 25}, {0, 0, 15, 15},
        {5, 5, 8, 30},   {100, 50, 40, 47}, {7, 7, 7, 7},   {639, 479, 600, 470},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        HeadlessSession session;
        SetColor(Yellow);
        Line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(GetPixel(c.x1, c.y1), Yellow);
        EXPECT_EQ(GetPixel(c.x2, c.y2), Yellow);
        // The longer axis sets the length: from 5,5 to 8,30 the distances are 3 and 25, so 26
        // pixels are due. The case 7,7 to 7,7 has no steps and must still give one pixel.
        long steps = std::max(std::labs(c.x2 - c.x1), std::labs(c.y2 - c.y1));
        Points drawn = PixelsOf(Yellow);
        EXPECT_EQ(static_cast<long>(drawn.size()), steps + 1);
        for (auto [x, y] : drawn) {
            EXPECT_GE(x, std::min(c.x1, c.x2));
            EXPECT_LE(x, std::max(c.x1, c.x2));
            EXPECT_GE(y, std::min(c.y1, c.y2));
            EXPECT_LE(y, std::max(c.y1, c.y2));
        }
    }
}

TEST(GraphicsLine, XorTwiceRestoresTheScreen) {
    HeadlessSession session;
    PaintPattern();
    Framebuffer before = Screen();
    SetWriteMode(XorPut);
    SetColor(LightRed);
    auto draw = [] {
        Line(3, 4, 300, 200);
        Line(300, 200, 3, 4);  // the same pixels backwards
        Line(50, 400, 52, 10);
        MoveTo(600, 10);
        LineTo(10, 470);
    };
    draw();
    // The first two lines of draw cancel each other, so their start pixel is already back to its
    // old value. At 50,400 only one line passes, and there the old colour must differ by exactly
    // LightRed.
    EXPECT_EQ(GetPixel(3, 4), before.pixels[4][3] ^ 0);  // drawn twice already
    EXPECT_EQ(GetPixel(50, 400), before.pixels[400][50] ^ LightRed);
    draw();
    EXPECT_TRUE(SameScreen(before, Screen()));
}

TEST(GraphicsBar, CloseDotTileIsAlignedToTheScreen) {
    HeadlessSession session;
    Paint(Blue);
    SetFillStyle(CloseDotFill, Yellow);
    // Neither 3 nor 5 is a multiple of 8, so a tile counted from the bar's corner instead of the
    // screen's would put the dots elsewhere.
    Bar(3, 5, 21, 30);
    // Set columns (x mod 8) of the rows 0x88, 0, 0x22, 0, 0x88, 0, 0x22, 0.
    const std::set<long> rows[8] = {{0, 4}, {}, {2, 6}, {}, {0, 4}, {}, {2, 6}, {}};
    for (long y = 0; y < 40; ++y)
        for (long x = 0; x < 30; ++x) {
            bool inside = x >= 3 && x <= 21 && y >= 5 && y <= 30;
            // Clear bits of the tile are painted Black and don't let the Blue through. For x 4, y
            // 8 the remainders are 4 and 0, and row 0 holds 4, hence Yellow; 3,5 falls in the
            // empty row 5, hence Black.
            int want = !inside ? Blue : rows[y % 8].count(x % 8) ? Yellow : Black;
            ASSERT_EQ(GetPixel(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(GetPixel(4, 8), Yellow);   // row 0 of the tile, column 4
    EXPECT_EQ(GetPixel(6, 10), Yellow);  // row 2, column 6
    EXPECT_EQ(GetPixel(3, 5), Black);    // the bar's own corner is not the tile's
}

TEST(GraphicsBar, SolidIncludesBothCornersInAnyOrder) {
    HeadlessSession session;
    Paint(Blue);
    SetFillStyle(SolidFill, LightGray);
    // The corners come bottom right first. Both are inclusive, so columns 10 to 30 and rows 20 to
    // 40 make 21 by 21 pixels.
    Bar(30, 40, 10, 20);
    EXPECT_EQ(PixelsOf(LightGray).size(), 21u * 21u);
    for (auto [x, y] : PixelsOf(LightGray)) {
        EXPECT_TRUE(x >= 10 && x <= 30 && y >= 20 && y <= 40) << x << "," << y;
    }
    EXPECT_EQ(GetPixel(10, 20), LightGray);
    EXPECT_EQ(GetPixel(30, 40), LightGray);
    EXPECT_EQ(GetPixel(9, 20), Blue);
    EXPECT_EQ(GetPixel(31, 40), Blue);
    EXPECT_EQ(GetPixel(30, 41), Blue);
}

// The angles are in degrees, 0 to the right and growing counterclockwise. The arc from 0 to 90
// therefore lies right of and above the centre, which is signX +1 and signY -1.
struct ArcCase { int start, end; int signX, signY; };  // the quadrant, screen y down

TEST(GraphicsEllipse, QuarterArcsCoverTheirQuadrantOnly) {
    const ArcCase cases[] = {{270, 360, +1, +1}, {0, 90, +1, -1}, {90, 180, -1, -1}, {180, 270, -1, +1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
        HeadlessSession session;
        SetColor(White);
        const long cx = 320, cy = 240, r = 50;
        Ellipse(cx, cy, c.start, c.end, r, r);
        Points drawn = PixelsOf(White);
        ASSERT_FALSE(drawn.empty());
        std::set<long> rowsHit;
        for (auto [x, y] : drawn) {
            // Zero is allowed because the two ends of the arc lie on the axes through the centre.
            EXPECT_GE((x - cx) * c.signX, 0) << x << "," << y;
            EXPECT_GE((y - cy) * c.signY, 0) << x << "," << y;
            rowsHit.insert(y);
        }
        EXPECT_EQ(GetPixel(cx + c.signX * r, cy), White);
        EXPECT_EQ(GetPixel(cx, cy + c.signY * r), White);
        // The set counts a row once however many pixels it holds. With radius 50 the arc from 270
        // to 360 must reach rows 240 to 290, 51 in all; a gap in height would lower the number.
        EXPECT_EQ(rowsHit.size(), static_cast<std::size_t>(r + 1));  // an unbroken quarter
    }
}

TEST(GraphicsEllipse, FullEllipseIsSymmetricWithItsRadii) {
    HeadlessSession session;
    SetColor(White);
    Ellipse(320, 240, 0, 360, 100, 40);
    Points drawn = PixelsOf(White);
    for (auto [x, y] : drawn) {
        long dx = x - 320, dy = y - 240;
        // Symmetry alone says nothing of the size, so the four ends of the axes are read
        // separately below.
        EXPECT_TRUE(drawn.count({320 - dx, 240 + dy}) && drawn.count({320 + dx, 240 - dy})) << dx << "," << dy;
    }
    EXPECT_EQ(GetPixel(420, 240), White);
    EXPECT_EQ(GetPixel(220, 240), White);
    EXPECT_EQ(GetPixel(320, 200), White);
    EXPECT_EQ(GetPixel(320, 280), White);
    EXPECT_EQ(GetPixel(320, 240), Black);
}

TEST(GraphicsImage, RoundTripKeepsTheCornersAndNothingMore) {
    HeadlessSession session;
    PaintPattern();
    Framebuffer painted = Screen();
    ImageBuffer image(ImageSize(100, 100, 140, 130));
    // Corners are inclusive: 41 columns by 31 rows at one byte a pixel, plus 4 bytes, which makes
    // 1275.
    EXPECT_EQ(image.size(), 4u + 41u * 31u);
    GetImage(100, 100, 140, 130, image);
    // Without this clear the pixels inside the rectangle would match even if PutImage did nothing.
    ClearDevice();
    PutImage(100, 100, image, CopyPut);
    for (long y = 95; y < 136; ++y)
        for (long x = 95; x < 146; ++x) {
            bool inside = x >= 100 && x <= 140 && y >= 100 && y <= 130;
            ASSERT_EQ(GetPixel(x, y), inside ? painted.pixels[y][x] : 0) << x << "," << y;
        }

    // Put elsewhere, partly off the screen: the visible part lands shifted.
    PutImage(620, 470, image, CopyPut);
    EXPECT_EQ(GetPixel(620, 470), painted.pixels[100][100]);
    // Column 639 is 19 right of 620 and row 479 is 9 below 470, so this pixel was taken from
    // column 119, row 109.
    EXPECT_EQ(GetPixel(639, 479), painted.pixels[109][119]);

    // XOR twice leaves the screen as it was.
    Framebuffer before = Screen();
    PutImage(10, 10, image, XorPut);
    PutImage(10, 10, image, XorPut);
    EXPECT_TRUE(SameScreen(before, Screen()));
}

TEST(GraphicsImage, TooSmallBufferDrawsNothing) {
    HeadlessSession session;
    PaintPattern();
    // An 11 by 11 image needs 4 + 121 = 125 bytes; this buffer has 124.
    ImageBuffer image(ImageSize(0, 0, 10, 10) - 1);
    GetImage(0, 0, 10, 10, image);
    ClearDevice();
    PutImage(0, 0, image, CopyPut);
    EXPECT_EQ(Count(0, 0, ScreenWidth - 1, ScreenHeight - 1, Black), ScreenWidth * ScreenHeight);
}

TEST(GraphicsClipping, WildCoordinatesDrawOnlyTheVisiblePart) {
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::function<bool(long, long)> expected;  // the pixels that become White
    };
    // A coordinate of 65535 lies far to the right or below and isn't taken as -1. The diagonal
    // therefore leaves 480 pixels, 0,0 to 479,479, and the bar over the top leaves rows 0 to 2. In
    // the huge negative case the ends lie 4000000000 apart, more than a signed 32-bit number
    // holds.
    const Case cases[] = {
        {"diagonal to 65535", [] { Line(0, 0, 65535, 65535); }, [](long x, long y) { return x == y; }},
        {"far both ways", [] { Line(-70000, 100, 70000, 100); }, [](long, long y) { return y == 100; }},
        {"huge negative", [] { Line(-2000000000L, -5, 2000000000L, -5); }, [](long, long) { return false; }},
        {"off to the right", [] { Line(65535, 0, 65535, 479); }, [](long, long) { return false; }},
        {"bar over the top", [] { Bar(-100, -100, 65535, 2); }, [](long, long y) { return y <= 2; }},
        {"bar below", [] { Bar(700, 700, 900, 900); }, [](long, long) { return false; }},
        {"pixels outside", [] { PutPixel(-1, 0, White); PutPixel(640, 0, White); PutPixel(0, 480, White); },
         [](long, long) { return false; }},
        {"ellipse far away", [] { Ellipse(65535, 65535, 0, 360, 10, 10); }, [](long, long) { return false; }},
        {"ellipse too big", [] { Ellipse(320, 240, 0, 360, 3000000, 3000000); }, [](long, long) { return false; }},
        {"text far away", [] { OutTextXY(65535, 65535, "abc"); OutTextXY(-1000000, 10, "abc"); },
         [](long, long) { return false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessSession session;
        SetColor(White);
        SetFillStyle(SolidFill, White);
        c.draw();
        for (long y = 0; y < ScreenHeight; ++y)
            for (long x = 0; x < ScreenWidth; ++x)
                ASSERT_EQ(GetPixel(x, y), c.expected(x, y) ? White : Black) << x << "," << y;
    }
    // Reading outside the screen gives 0. The sessions of the loop have ended by now, so these
    // reads run without one.
    EXPECT_EQ(GetPixel(-1, -1), 0);
    EXPECT_EQ(GetPixel(65535, 0), 0);
}

TEST(GraphicsClipping, ImagesPutAtWildPlaces) {
    HeadlessSession session;
    ImageBuffer image(ImageSize(0, 0, 9, 9));
    SetFillStyle(SolidFill, Red);
    Bar(0, 0, 9, 9);
    GetImage(0, 0, 9, 9, image);
    ClearDevice();
    PutImage(65535, 65535, image, CopyPut);
    PutImage(-2000000, 5, image, CopyPut);
    EXPECT_TRUE(PixelsOf(Red).empty());
    PutImage(-5, -5, image, CopyPut);
    // Of the 10 by 10 image, columns and rows 5 to 9 remain visible, at 0 to 4 on the screen,
    // which makes 25 pixels.
    EXPECT_EQ(PixelsOf(Red).size(), 25u);
    EXPECT_EQ(GetPixel(4, 4), Red);
}

TEST(GraphicsPosition, LineToAndOutTextMoveIt) {
    HeadlessSession session;
    SetColor(White);
    MoveTo(10, 20);
    LineTo(30, 40);
    EXPECT_EQ(GetX(), 30);
    EXPECT_EQ(GetY(), 40);
    EXPECT_EQ(GetPixel(10, 20), White);
    EXPECT_EQ(GetPixel(30, 40), White);
    LineTo(30, 60);  // goes on from where the last one ended
    EXPECT_EQ(GetPixel(30, 50), White);
    EXPECT_EQ(GetY(), 60);

    // The style has to be set before TextWidth, because the measured width must be the one OutText
    // advances by.
    SetTextStyle(DefaultFont, HorizDir, 1);
    MoveTo(100, 100);
    int width = TextWidth("ab");
    ASSERT_GT(width, 0);
    OutText("ab");
    EXPECT_EQ(GetX(), 100 + width);
    EXPECT_EQ(GetY(), 100);
    bool drawn = false;
    for (long y = 100; y < 108; ++y)
        for (long x = 100; x < 100 + width; ++x) drawn = drawn || GetPixel(x, y) == White;
    EXPECT_TRUE(drawn);
    OutTextXY(300, 300, "ab");  // OutTextXY leaves the position alone
    EXPECT_EQ(GetX(), 100 + width);
}

}  // namespace
}  // namespace zar

namespace zar {
namespace {

// Every row an operation writes lies in the changed rows, which the window backend
// alone compares when it presents.
TEST(GraphicsChangedRows, HoldEveryRowThatAnOperationWrites) {
    // One session serves all operations, so colour, fill and write mode carry over from one to the
    // next. Without the CopyPut at the end of the XOR line, the later ones would start in XOR
    // mode.
    HeadlessSession session;
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"pixel", [] { PutPixel(6, 100, White); }},
        {"line", [] { SetColor(Yellow); Line(10, 20, 600, 300); }},
        {"xor line off the screen", [] { SetWriteMode(XorPut); SetColor(White); Line(-50, 470, 700, 490); SetWriteMode(CopyPut); }},
        {"bar", [] { SetFillStyle(SolidFill, Red); Bar(100, 200, 50, 150); }},
        {"text", [] { SetTextStyle(TriplexFont, HorizDir, 5); SetColor(White); OutTextXY(30, 400, "Zar"); }},
        {"ellipse", [] { SetColor(Green); Ellipse(300, 240, 0, 360, 40, 90); }},
        {"image", [] {
             ImageBuffer b(ImageSize(0, 0, 30, 40));
             GetImage(0, 0, 30, 40, b);
             PutImage(400, 300, b, XorPut);
         }},
        {"clear", [] { ClearDevice(); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        PaintPattern();
        static uint8_t before[ScreenHeight][ScreenWidth];
        std::memcpy(before, Screen().pixels, sizeof before);
        RowRange rows;
        // Watching starts only after the pattern is painted and copied; otherwise the rows of the
        // pattern would widen the range and could hide a row the operation failed to report.
        WatchWrittenRows(&rows);
        operation();
        // The watcher was given the address of a local that ends with this pass, so it must be
        // released before then.
        WatchWrittenRows(nullptr);
        int written = 0;
        for (int y = 0; y < ScreenHeight; ++y) {
            if (std::memcmp(before[y], Screen().pixels[y], ScreenWidth) == 0) continue;
            ++written;
            // The bottom is exclusive. The bar from y 200 to 150 fills rows 150 to 200, so top
            // must be at most 150 and bottom at least 201.
            EXPECT_TRUE(rows.top <= y && y < rows.bottom) << "row " << y;
        }
        // An operation that changed nothing would skip the checks in the loop and pass, so at
        // least one row has to differ.
        EXPECT_GT(written, 0);
    }
}

}  // namespace
}  // namespace zar
