/*
 * Checks the pixel geometry behind clicking, placing and wall bands, mostly with pairs of cases
 * one pixel apart on either side of a limit. A rectangle's w and h lead from its first column and
 * row to its last, so x = 200 with w = 30 has its outline at 200 and 230. Clicks and wall bands
 * take only the points strictly within, while collisions count the outline too. The tests share
 * the global design, whose items are numbered from 1, so it must be reset before each test and
 * between cases that add items.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gfx/graphics.h"
#include "model/model_fixtures.h"
#include "model/placement.h"
#include "render/frame.h"
#include "render/toolbar.h"
#include "support/pixels.h"

namespace zar {
namespace {

using test::AddPiece;
using test::PixelItem;

// Every screen pixel is compared with the painted pattern, so stray pixels count as much as
// missing ones. A corner drawn by two sides would be toggled twice under XOR and come out
// unchanged, which the first comparison catches; the second drawing alone would not show it.
TEST(DrawFrame, CoversExactlyTheOutlineAndXorTwiceRestores) {
    struct Case { uint16_t x, y, w, h; };
    // The flat cases are where sides fall together: height 0 leaves a single row, 0 x 0 a single
    // pixel, and each pixel must still be toggled once. The last frame ends at (650, 490), past
    // the screen, so only its top and left sides are seen.
    const Case cases[] = {{100, 50, 30, 20}, {10, 10, 1, 1}, {200, 200, 5, 1}, {200, 200, 1, 5},
                          {300, 300, 7, 0}, {300, 300, 0, 7}, {5, 5, 0, 0}, {630, 470, 20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        test::FreshModel();
        test::PaintPattern();  // a busy background shows any pixel toggled twice or missed
        const auto before = test::CopyScreen();
        SetWriteMode(XorPut);
        SetColor(White);
        DrawFrame(c.x, c.y, c.w, c.h);
        const auto& px = Screen().pixels;
        int wrong = 0;
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                // The sums are computed as int, so the limits stay right for a frame that runs off
                // the screen.
                const bool inClosed = x >= c.x && x <= c.x + c.w && y >= c.y && y <= c.y + c.h;
                const bool onOutline = inClosed && (x == c.x || x == c.x + c.w || y == c.y || y == c.y + c.h);
                const uint8_t want = onOutline ? static_cast<uint8_t>(before[y * ScreenWidth + x] ^ White)
                                               : before[y * ScreenWidth + x];
                if (px[y][x] != want) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        // Write mode and colour are still XorPut and White, which the second drawing needs to undo
        // the first.
        DrawFrame(c.x, c.y, c.w, c.h);
        EXPECT_TRUE(test::SameScreen(test::CopyScreen(), before));
    }
}

// The first rectangle ends at column 200 + 30 = 230, so a neighbour starting at 230 shares that
// column and one starting at 231 does not.
TEST(RectsOverlap, ClosedRectanglesTouchingOutlinesOverlap) {
    struct Case { Rect a, b; bool want; };
    const Case cases[] = {
        {{200, 200, 30, 30}, {230, 200, 10, 10}, true},   // shared column
        {{200, 200, 30, 30}, {231, 200, 10, 10}, false},
        {{200, 200, 30, 30}, {200, 230, 10, 10}, true},   // shared row
        {{200, 200, 30, 30}, {200, 231, 10, 10}, false},
        {{200, 200, 30, 30}, {230, 230, 5, 5}, true},     // corner pixel
        {{200, 200, 30, 30}, {170, 170, 30, 30}, true},
        {{200, 200, 30, 30}, {169, 200, 30, 30}, false},
        {{200, 200, 0, 0}, {200, 200, 0, 0}, true},       // one pixel each
        {{210, 210, 2, 2}, {200, 200, 30, 30}, true},     // nested
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectsOverlap(c.a, c.b), c.want) << c.b.x << "," << c.b.y;
        // The answer must not depend on which rectangle comes first.
        EXPECT_EQ(RectsOverlap(c.b, c.a), c.want) << c.b.x << "," << c.b.y;
    }
}

// Gives each test an empty design with the standard room, whose right wall line is at 106 + 426 =
// 532 and bottom one at 69 + 341 = 410. Loops that add items call SetUp again themselves, since
// the framework runs it only once for a test.
class Placement : public testing::Test {
protected:
    void SetUp() override {
        test::FreshModel();
        test::StandardRoom();  // L 106, T 69, W 426, H 341
    }
};

// For this piece a hit needs 200 < x < 230 and 200 < y < 220, stricter than the collision rule,
// where the outline belongs to the piece.
TEST_F(Placement, ClickOnTheOutlineMissesAndOnePixelInsideHits) {
    AddPiece(200, 200, 30, 20);
    struct Case { uint16_t x, y; bool hit; };
    const Case cases[] = {{200, 210, false}, {201, 210, true}, {230, 210, false}, {229, 210, true},
                          {215, 200, false}, {215, 201, true}, {215, 220, false}, {215, 219, true}};
    for (const Case& c : cases) EXPECT_EQ(FurnitureAt(1, c.x, c.y), c.hit ? 1 : NoItem) << c.x << "," << c.y;
}

// The first argument is the number the search starts from, so passing a number above the last hit
// reaches the pieces beneath. At (225, 225) all three lie on top of each other; (255, 255) is past
// piece 1, which ends at 250, and so finds piece 2.
TEST_F(Placement, LowestNumberWinsFromTheFirstNumberOn) {
    AddPiece(200, 200, 50, 50);
    AddPiece(210, 210, 50, 50);
    AddPiece(220, 220, 50, 50);
    EXPECT_EQ(FurnitureAt(1, 225, 225), 1);
    // No item has number 0, and starting there gives the same result as starting at 1.
    EXPECT_EQ(FurnitureAt(0, 225, 225), 1);
    EXPECT_EQ(FurnitureAt(2, 225, 225), 2);
    EXPECT_EQ(FurnitureAt(3, 225, 225), 3);
    EXPECT_EQ(FurnitureAt(4, 225, 225), NoItem);
    EXPECT_EQ(FurnitureAt(1, 255, 255), 2);
    EXPECT_EQ(FurnitureAt(1, 150, 150), NoItem);

    // Doors and windows are kept in lists of their own, each numbered from 1, and a search in one
    // does not find items of the other.
    test::Add(TheDesign.doors, PixelItem(200, 59, 40, 10, WallTop));
    test::Add(TheDesign.doors, PixelItem(220, 59, 40, 10, WallTop));
    EXPECT_EQ(DoorAt(230, 64), 1);
    EXPECT_EQ(DoorAt(250, 64), 2);
    EXPECT_EQ(DoorAt(240, 64), 2);  // on door 1's outline
    test::Add(TheDesign.windows, PixelItem(300, 59, 40, 10, WallTop));
    EXPECT_EQ(WindowAt(310, 64), 1);
    EXPECT_EQ(WindowAt(230, 64), NoItem);
    EXPECT_EQ(DoorAt(310, 64), NoItem);
}

TEST_F(Placement, NeighboursSharingAnOutlineColumnCollide) {
    struct Case { uint16_t x, y; bool valid; };
    const Case cases[] = {{230, 200, false}, {231, 200, true}, {170, 200, false}, {169, 200, true},
                          {200, 230, false}, {200, 231, true}, {230, 230, false}, {231, 231, true}};
    for (const Case& c : cases) {
        // Without this the pieces of earlier cases would stay in the design and collide with the
        // new ones.
        SetUp();
        AddPiece(200, 200, 30, 30);
        const int k = AddPiece(c.x, c.y, 30, 30);
        EXPECT_EQ(PlacementValid(k, ToolbarAreas()), c.valid) << c.x << "," << c.y;
    }
}

// A piece is inside when its whole outline lies strictly between the wall lines: 511 + 20 = 531 is
// still left of 532, and 512 + 20 is not. The largest piece that fits runs from 107 to 531 and
// from 70 to 409.
TEST_F(Placement, InsideMeansOffTheInnerWallLine) {
    struct Case { uint16_t x, y, w, h; bool inside; };
    const Case cases[] = {
        {107, 200, 20, 20, true},  {106, 200, 20, 20, false},  // left wall line x = 106
        {511, 200, 20, 20, true},  {512, 200, 20, 20, false},  // right wall line x = 532
        {200, 70, 20, 20, true},   {200, 69, 20, 20, false},   // top wall line y = 69
        {200, 389, 20, 20, true},  {200, 390, 20, 20, false},  // bottom wall line y = 410
        {107, 70, 424, 339, true}, {107, 70, 425, 339, false},
    };
    for (const Case& c : cases) {
        SetUp();
        const int k = AddPiece(c.x, c.y, c.w, c.h);
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        EXPECT_EQ(PieceInsideRoom(k), c.inside);
        // None of these pieces is clear of the walls from outside, so whether the placement is
        // valid rests on being inside alone.
        EXPECT_FALSE(PieceClearOfWalls(k));
        EXPECT_EQ(PlacementValid(k, ToolbarAreas()), c.inside);
    }
}

// Outside the room the 10 pixels of wall count with their outer line. On the left that line is 106
// - 10 = 96: a piece ending at 66 + 30 = 96 touches it, one ending at 95 is free.
TEST_F(Placement, OutsideItMustKeepElevenPixelsFromTheWallLine) {
    struct Case { uint16_t x, y, w, h; bool valid; };
    const Case cases[] = {
        {66, 200, 30, 20, false},  {65, 200, 30, 20, true},   // left: right edge at L - 10 / L - 11
        {542, 200, 20, 20, false}, {543, 200, 20, 20, true},  // right: left edge at L + W + 10 / + 11
        {200, 39, 20, 20, false},  {200, 38, 20, 20, true},   // top: bottom edge at T - 10 / T - 11
        {200, 420, 20, 10, false}, {200, 421, 20, 10, true},  // bottom: top edge at T + H + 10 / + 11
    };
    for (const Case& c : cases) {
        SetUp();
        const int k = AddPiece(c.x, c.y, c.w, c.h);
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_FALSE(PieceInsideRoom(k));
        EXPECT_EQ(PieceClearOfWalls(k), c.valid);
        EXPECT_EQ(PlacementValid(k, ToolbarAreas()), c.valid);
    }
}

// The tens digit of the state code decides: odd (10, 12, 30) means lifted, even (0, 20, 22)
// standing, and the units digit makes no difference. One lifted piece of the two is enough to let
// them overlap.
TEST_F(Placement, LiftedPiecesNeitherBlockNorAreBlocked) {
    struct Case { uint8_t placed, other; bool valid; };
    const Case cases[] = {
        {0, 0, false},  {0, 10, true},  {0, 20, false}, {0, 30, true}, {0, 12, true},
        {0, 22, false}, {10, 0, true},  {10, 20, true}, {12, 0, true}, {1, 21, false},
    };
    for (const Case& c : cases) {
        SetUp();
        AddPiece(200, 200, 30, 30, c.other);
        const int k = AddPiece(210, 210, 30, 30, c.placed);
        EXPECT_EQ(PlacementValid(k, ToolbarAreas()), c.valid) << int(c.placed) << " over " << int(c.other);
    }
}

// Lifting frees a piece from other pieces only. Each piece here breaks just one rule: the second
// is well inside the room, and the third is beyond the walls but reaches the icon's corner at
// (609, 449).
TEST_F(Placement, LiftedPiecesStillKeepToTheWallsDoorsAndToolbar) {
    AddPiece(100, 200, 20, 20, 10);  // across the left wall
    test::Add(TheDesign.doors, PixelItem(200, 59, 40, 10, 10 + WallTop));
    AddPiece(210, 80, 10, 10, 10);   // in the door's swing
    AddPiece(600, 440, 10, 10, 10);  // on the menu icon
    EXPECT_FALSE(PlacementValid(1, ToolbarAreas()));
    EXPECT_FALSE(PlacementValid(2, ToolbarAreas()));
    EXPECT_FALSE(PlacementValid(3, ToolbarAreas()));
}

// The square has the door's longer side as its side and lies against the inner wall line, reaching
// into the room. For the right wall that gives x = 532 - 40 = 492. The touching piece shares one
// outline row or column with the square, and the clear one is a pixel further off.
TEST_F(Placement, OpenDoorsKeepTheirSwingSquareFree) {
    struct Case {
        PlanItem door;
        Rect square;
        Rect touching, clear;
    };
    const Case cases[] = {
        {PixelItem(200, 59, 40, 10, WallTop), {200, 69, 40, 40}, {210, 109, 10, 10}, {210, 110, 10, 10}},
        {PixelItem(96, 150, 10, 40, WallLeft), {106, 150, 40, 40}, {146, 160, 10, 10}, {147, 160, 10, 10}},
        {PixelItem(532, 150, 10, 40, WallRight), {492, 150, 40, 40}, {482, 160, 10, 10}, {481, 160, 10, 10}},
        {PixelItem(200, 410, 40, 10, WallBottom), {200, 370, 40, 40}, {210, 360, 10, 10}, {210, 359, 10, 10}},
    };
    for (const Case& c : cases) {
        for (uint8_t swing : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "wall " << int(c.door.StateCode) << " swing " << int(swing));
            SetUp();
            PlanItem door = c.door;
            // The tens digit holds the swing and the units digit the wall, so swing 2 on wall code
            // w is stored as 20 + w.
            door.StateCode = static_cast<uint8_t>(swing * 10 + door.StateCode);
            test::Add(TheDesign.doors, door);
            // The square comes out the same for a shut door; it is the placement check that
            // ignores it at swing 0.
            const Rect sq = DoorSwingSquare(door);
            EXPECT_EQ(sq.x, c.square.x);
            EXPECT_EQ(sq.y, c.square.y);
            EXPECT_EQ(sq.w, c.square.w);
            EXPECT_EQ(sq.h, c.square.h);
            const int touching = AddPiece(c.touching.x, c.touching.y, c.touching.w, c.touching.h);
            // State 10 lifts this piece, because it overlaps the touching one and they would
            // otherwise block each other.
            const int clear = AddPiece(c.clear.x, c.clear.y, c.clear.w, c.clear.h, 10);
            EXPECT_EQ(PlacementValid(touching, ToolbarAreas()), swing == 0);
            EXPECT_TRUE(PlacementValid(clear, ToolbarAreas()));
        }
    }
}

// The piece lies strictly inside the room, as 75 is below the wall line at 69, so only the window
// above it could cause a refusal.
TEST_F(Placement, WindowsNeverBlock) {
    test::Add(TheDesign.windows, PixelItem(200, 59, 40, 10, WallTop));
    const int k = AddPiece(210, 75, 10, 10);
    EXPECT_TRUE(PlacementValid(k, ToolbarAreas()));
}

// All these pieces are outside the room and clear of its walls, so the toolbar areas alone decide.
// Touching counts as overlapping: 589 + 20 = 609 meets the menu icon's first column, 588 + 20 does
// not.
TEST_F(Placement, ToolbarAreasAreForbidden) {
    // Menu icon (609, 449, 20, 20), help icon (579, 449, 20, 20), measuring (20, 449, 70, 20).
    struct Case { uint16_t x, y, w, h; bool valid; };
    const Case cases[] = {
        {589, 429, 20, 20, false}, {588, 428, 20, 20, true},   // menu icon's top-left corner
        {615, 440, 5, 20, false},                              // over the menu icon
        {629, 440, 5, 20, false},  {630, 440, 5, 20, true},    // menu icon's right side
        {560, 460, 19, 10, false}, {559, 460, 19, 10, true},   // help icon's left side
        {90, 460, 10, 10, false},  {91, 460, 10, 10, true},    // measuring area's right side
        {30, 429, 10, 20, false},  {30, 428, 10, 20, true},    // measuring area's top
    };
    for (const Case& c : cases) {
        SetUp();
        const int k = AddPiece(c.x, c.y, c.w, c.h);
        EXPECT_EQ(PlacementValid(k, ToolbarAreas()), c.valid) << c.x << "," << c.y;
    }
}

// With one piece in the list, 0 lies just before the numbers in use and 2 just after them.
TEST_F(Placement, NumbersNotInUseAreNeverValid) {
    AddPiece(200, 200, 10, 10);
    EXPECT_FALSE(PlacementValid(0, ToolbarAreas()));
    EXPECT_FALSE(PlacementValid(2, ToolbarAreas()));
    EXPECT_FALSE(PieceInsideRoom(2));
    EXPECT_FALSE(PieceClearOfWalls(2));
}

// A point is in the top band when 59 < y < 69 and 106 < x < 532. Both wall lines and the 10 x 10
// corners therefore belong to no band, so (100, 60) gives None.
TEST_F(Placement, WallBandsAreOpenAndLeaveTheCornersOut) {
    struct Case { uint16_t x, y; Band band; };
    const Case cases[] = {
        {107, 68, Band::Top},     {106, 68, Band::None},   {107, 59, Band::None},  {531, 60, Band::Top},
        {100, 70, Band::Left},    {100, 69, Band::None},   {96, 100, Band::None},  {105, 409, Band::Left},
        {533, 100, Band::Right},  {532, 100, Band::None},  {541, 100, Band::Right}, {542, 100, Band::None},
        {300, 411, Band::Bottom}, {300, 410, Band::None},  {300, 420, Band::None},
        {100, 60, Band::None},    {300, 300, Band::None},  {537, 415, Band::None},
    };
    for (const Case& c : cases) EXPECT_EQ(WallBandAt(c.x, c.y), c.band) << c.x << "," << c.y;

    const Rect top = WallBandRect(Band::Top), right = WallBandRect(Band::Right);
    EXPECT_EQ(top.x, 106);
    EXPECT_EQ(top.y, 59);
    EXPECT_EQ(top.w, 426);
    EXPECT_EQ(top.h, 10);
    EXPECT_EQ(right.x, 532);
    EXPECT_EQ(right.y, 69);
    EXPECT_EQ(right.w, 10);
    EXPECT_EQ(right.h, 341);
}

// The points lie around the origin, where bands drawn round a room of no size would be.
TEST(WallBands, TheEmptyRoomHasNone) {
    test::FreshModel();
    for (uint16_t x : {0, 1, 5, 10})
        for (uint16_t y : {0, 1, 5, 10}) EXPECT_EQ(WallBandAt(x, y), Band::None);
}

// Values a damaged design file can hold: sums beyond 65535 and differences below 0.
class WideValues : public testing::Test {
protected:
    void SetUp() override { test::FreshModel(); }
    // Writes the pixel fields directly, since SetUpRoom would centre the room and could not
    // produce such values.
    static void SetRoom(uint16_t l, uint16_t t, uint16_t w, uint16_t h) {
        Room& r = TheDesign.room;
        r.Left = l;
        r.Top = t;
        r.WidthPx = w;
        r.HeightPx = h;
        r.RoomExists = true;
    }
};

// In 16 bits 65530 + 100 would wrap to 94 and the point at 65533 would fall outside. In the same
// way the room's right side, 65000 + 65535, would wrap to 64999, left of the piece.
TEST_F(WideValues, SumsDoNotWrap) {
    EXPECT_TRUE(PointInRect(65533, 5, {65530, 0, 100, 100}));
    EXPECT_FALSE(RectsOverlap({65535, 0, 65535, 10}, {0, 0, 10, 10}));
    EXPECT_TRUE(RectsOverlap({65535, 0, 65535, 10}, {65535, 5, 0, 0}));

    SetRoom(65000, 0, 65535, 65535);
    const int k = AddPiece(65100, 100, 400, 10);
    EXPECT_TRUE(PieceInsideRoom(k));
    EXPECT_EQ(WallBandAt(65535, 1), Band::None);  // inside the room
}

// The wall's outer line is at 5 - 10 = -5. Wrapped to 65531 it would make the piece ending at
// column 2 look clear of the walls, though it stands on them.
TEST_F(WideValues, DifferencesDoNotWrap) {
    SetRoom(5, 5, 100, 100);
    const int onRing = AddPiece(0, 0, 2, 2);
    const int farAway = AddPiece(200, 0, 10, 10);
    EXPECT_FALSE(PieceClearOfWalls(onRing));
    EXPECT_FALSE(PlacementValid(onRing, ToolbarAreas()));
    EXPECT_TRUE(PieceClearOfWalls(farAway));
    EXPECT_TRUE(PlacementValid(farAway, ToolbarAreas()));

    EXPECT_EQ(WallBandAt(0, 50), Band::Left);
    EXPECT_EQ(WallBandAt(50, 0), Band::Top);
    const Rect left = WallBandRect(Band::Left);  // (-5, 5, 10, 100) cut to the screen
    EXPECT_EQ(left.x, 0);
    EXPECT_EQ(left.w, 5);
    EXPECT_EQ(left.h, 100);
}

TEST_F(WideValues, DoorSwingsNearTheEdgesOfTheRange) {
    SetRoom(106, 69, 426, 341);
    // The piece below is clear of the walls, so only this square can refuse it. Wrapped, -7 would
    // become 65529 and miss it.
    test::Add(TheDesign.doors, PixelItem(3, 200, 10, 10, 10 + WallRight));  // square (-7, 200, 10, 10)
    const int k = AddPiece(0, 205, 1, 1);
    EXPECT_FALSE(PlacementValid(k, ToolbarAreas()));
    const Rect sq = DoorSwingSquare(TheDesign.doors[1]);
    EXPECT_EQ(sq.x, 0);
    EXPECT_EQ(sq.w, 3);

    // Drops the first door and piece, and the room with them, so the room has to be set again.
    test::FreshModel();
    SetRoom(106, 69, 426, 341);
    // Wrapped to 16 bits the square would start at 4 and cover the piece at 10.
    test::Add(TheDesign.doors, PixelItem(65530, 200, 10, 10, 10 + WallLeft));  // square at x 65540
    const int near = AddPiece(10, 200, 5, 5);
    EXPECT_TRUE(PlacementValid(near, ToolbarAreas()));
}

}  // namespace
}  // namespace zar
