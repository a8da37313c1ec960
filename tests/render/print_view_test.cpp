#include <gtest/gtest.h>

#include "files/picture_fixture.h"
#include "files/plan_item_record.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "model/placement.h"
#include "render/print_view.h"
#include "render/toolbar.h"
#include "script/headless_session.h"

namespace zar {
namespace {

using namespace test;

std::vector<PlanItemBytes> ItemRecords() {
    std::vector<PlanItemBytes> all;
    for (const ItemList* list : {&TheDesign.furniture, &TheDesign.doors, &TheDesign.windows})
        for (int k = 1; k <= list->count; ++k) all.push_back(EncodePlanItem((*list)[k]));
    return all;
}

// The print view draws what the editor draws, every colour but black turned White, and
// changes nothing of the design.
TEST(PrintView, SameShapesAsThePlanInWhiteOnBlack) {
    HeadlessSession session;
    FurnishedRoom();
    RedrawScreen();
    Pixels plan = CopyScreen();
    auto before = ItemRecords();
    DrawPrintView();
    Pixels view = CopyScreen();
    EXPECT_EQ(ItemRecords(), before);
    int white = 0;
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x) {
            int c = At(view, x, y);
            ASSERT_TRUE(c == Black || c == White) << x << "," << y;
            white += c == White;
            if (y < 440) {
                ASSERT_EQ(c == White, At(plan, x, y) != Black) << x << "," << y;
            }
        }
    EXPECT_GT(white, 5000);
}

// The caption starts at (220, 459) in the small font; nothing else lies in the bottom
// strip, so the toolbar icons are gone.
TEST(PrintView, CaptionAtTheBottomAndNoToolbar) {
    HeadlessSession session;
    FurnishedRoom();
    RedrawScreen();
    DrawPrintView();
    Pixels view = CopyScreen();

    Paint(Black);
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(White);
    OutTextXY(220, 459, "Návrh vytvořen programem ZAR 1.40"_cp);
    Pixels caption = CopyScreen();
    int drawn = 0;
    for (long y = 430; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x) {
            ASSERT_EQ(At(view, x, y), At(caption, x, y)) << x << "," << y;
            drawn += At(caption, x, y) == White;
        }
    EXPECT_GT(drawn, 100);
}

// Only pieces strictly inside the inner rectangle are drawn; touching the inner wall
// line counts as outside. Doors and windows are always drawn.
TEST(PrintView, PiecesOnOrBeyondTheWallsAreLeftOut) {
    HeadlessSession session;
    MakeRoom(500, 400);  // inner rectangle 106, 69 to 532, 410
    int inside = AddPiece(107, 200, 60, 40, 0);
    int touching = AddPiece(106, 100, 60, 40, 0);
    int onWall = AddPiece(200, 405, 60, 40, 0);
    int farOut = AddPiece(10, 10, 40, 40, 20);
    ASSERT_TRUE(PieceInsideRoom(inside));
    ASSERT_FALSE(PieceInsideRoom(touching));
    DrawPrintView();
    const PlanItem& in = TheDesign.furniture[inside];
    EXPECT_EQ(GetPixel(in.Left + in.WidthPx, in.Top + 20), White);   // right side on the floor
    EXPECT_EQ(GetPixel(in.Left + 30, in.Top + in.HeightPx), White);  // bottom side
    const PlanItem& t = TheDesign.furniture[touching];
    for (long y = t.Top + 1; y < t.Top + t.HeightPx; ++y) ASSERT_EQ(GetPixel(t.Left + t.WidthPx, y), Black) << y;
    for (long x = t.Left + 1; x < t.Left + t.WidthPx; ++x) ASSERT_EQ(GetPixel(x, t.Top), Black) << x;
    EXPECT_EQ(Count(t.Left + 2, t.Top + 2, t.Left + 12, t.Top + 10, White), 0);  // its number
    const PlanItem& w = TheDesign.furniture[onWall];
    for (long x = w.Left + 1; x < w.Left + w.WidthPx; ++x) ASSERT_EQ(GetPixel(x, w.Top), Black) << x;  // on the floor
    EXPECT_EQ(Count(0, 0, 90, 90, White), 0);
    (void)farOut;
}

TEST(PrintView, OpenDoorsShowTheirSwingAndKeepTheirState) {
    HeadlessSession session;
    MakeRoom(500, 400);
    int top = AddDoor(Half::TopLeft, 90, 50, 1);    // Left 149, Top 59, 77 x 10
    int right = AddDoor(Half::RightLower, 80, 60, 2);
    int closed = AddDoor(Half::BottomLeft, 80, 100, 0);
    int window = AddWindow(Half::TopRight, 100, 50);
    DrawPrintView();
    const PlanItem& d = TheDesign.doors[top];
    EXPECT_EQ(d.StateCode, 11);
    EXPECT_EQ(TheDesign.doors[right].StateCode, 23);
    EXPECT_EQ(TheDesign.doors[closed].StateCode, 4);
    // The leaf runs from the hinge at (x, y + h) straight down, as long as the door.
    for (long y = d.Top + d.HeightPx; y <= d.Top + d.HeightPx + d.WidthPx; ++y)
        ASSERT_EQ(GetPixel(d.Left, y), White) << y;
    // The opening is cleared of hatching between the jambs.
    EXPECT_EQ(Count(d.Left + 1, d.Top + 1, d.Left + d.WidthPx - 1, d.Top + d.HeightPx - 1, White), 0);
    const PlanItem& c = TheDesign.doors[closed];
    EXPECT_EQ(Count(c.Left + 1, c.Top - c.WidthPx, c.Left + c.WidthPx - 1, c.Top - 1, White), 0);
    const PlanItem& win = TheDesign.windows[window];
    for (long x = win.Left; x <= win.Left + win.WidthPx; ++x) {
        ASSERT_EQ(GetPixel(x, win.Top + 2), White) << x;
        ASSERT_EQ(GetPixel(x, win.Top + win.HeightPx - 2), White) << x;
    }
}

}  // namespace
}  // namespace zar
