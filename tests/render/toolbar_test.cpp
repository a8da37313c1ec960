// The two whole-screen operations and the toolbar they leave.
#include <gtest/gtest.h>

#include "editor/new_room.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "render/fixtures.h"
#include "render/icons.h"
#include "render/plan.h"
#include "render/toolbar.h"

namespace zar {
namespace {

using namespace zar::test;

// The screen with nothing but the three icons at 640 x 480.
Framebuffer ToolbarOnly() {
    ClearDevice();
    DrawIcon(609, 449, IconMenu);
    DrawIcon(579, 449, IconHelp);
    DrawIcon(20, 449, IconMeasure);
    return Screen();
}

class ToolbarTest : public testing::Test {
protected:
    void SetUp() override { FreshScreen(); }
};

TEST_F(ToolbarTest, ToolbarIsTheThreeIconsInTheBottomStrip) {
    Framebuffer expected = ToolbarOnly();
    ClearDevice();
    DrawToolbar();
    EXPECT_TRUE(SameScreen(expected, Screen()));
    EXPECT_EQ(Count(0, 0, ScreenWidth - 1, 448, Black), 640 * 449);
    EXPECT_EQ(Count(0, 465, ScreenWidth - 1, ScreenHeight - 1, Black), 640 * 15);
}

TEST_F(ToolbarTest, ClearDesignLeavesOnlyTheToolbarAndKeepsTheRoomSize) {
    MakeRoom(500, 400);
    TheDesign.room.DesignNamed = true;
    TheDesign.room.DesignFileName = "kuchyn";
    AddPiece(200, 200, 50, 50, 0, "A");
    AddDoor(Half::TopLeft, 90, 50, 1);
    AddWindow(Half::LeftUpper, 90, 50);
    RedrawScreen();
    ClearDesign();
    const Design& d = TheDesign;
    EXPECT_EQ(d.furniture.count + d.doors.count + d.windows.count, 0);
    EXPECT_FALSE(d.room.RoomExists);
    EXPECT_FALSE(d.room.DesignNamed);
    EXPECT_EQ(d.room.WidthCm, 500);
    EXPECT_EQ(d.room.HeightCm, 400);
    EXPECT_DOUBLE_EQ(d.room.ScaleFactor, 0.852);
    EXPECT_EQ(d.room.DesignFileName, "kuchyn");
    Framebuffer cleared = Screen();
    Framebuffer expected = ToolbarOnly();
    EXPECT_TRUE(SameScreen(cleared, expected));
}

TEST_F(ToolbarTest, RedrawScreenIsTheToolbarAndThePlanOnBlack) {
    MakeRoom(500, 400);
    AddPiece(200, 200, 50, 50, 21, "A");
    AddDoor(Half::BottomRight, 90, 50, 2);
    Paint(Red);
    RedrawScreen();
    Framebuffer redrawn = Screen();
    ClearDevice();
    DrawToolbar();
    DrawPlan();
    EXPECT_TRUE(SameScreen(redrawn, Screen()));
    EXPECT_EQ(Count(0, 0, ScreenWidth - 1, ScreenHeight - 1, Red), 0);
}

// Closing a door blacks out both swings and whatever lay under them; the next full
// redraw brings grid dots and furniture back.
TEST_F(ToolbarTest, ClosedDoorErasesGridDotsUntilTheScreenIsRedrawn) {
    MakeRoom(500, 400);
    // At 100 cm from the top-left corner the hinge of swing 1 is on the first dot column
    // (x = 191); the 200 cm leaf reaches the dots at y = 154 and 239.
    int k = AddDoor(Half::TopLeft, 200, 100, 1);
    ASSERT_EQ(TheDesign.doors[k].Left, 191);
    int piece = AddPiece(150, 180, 80, 20, 0);
    RedrawScreen();
    Framebuffer open = Screen();
    EXPECT_EQ(GetPixel(191, 154), Yellow);
    EXPECT_EQ(GetPixel(191, 239), Yellow);

    // What "Zavřít" does: both swings in Black, then the door closed.
    SetColor(Black);
    DrawDoorSwing(k, 0);
    TheDesign.doors[k].StateCode = WithSwing(TheDesign.doors[k].StateCode, 0);
    EXPECT_EQ(GetPixel(191, 154), Black);
    EXPECT_EQ(GetPixel(191, 239), Black);
    const PlanItem& p = TheDesign.furniture[piece];
    EXPECT_EQ(GetPixel(191, p.Top), Black) << "the piece's outline under the leaf is gone too";
    EXPECT_EQ(Count(107, 70, 531, 409, Yellow), 0);
    EXPECT_EQ(GetPixel(276, 154), LightCyan) << "dots away from both swings stay";

    RedrawScreen();
    EXPECT_EQ(GetPixel(191, 154), LightCyan);
    EXPECT_EQ(GetPixel(191, 239), LightCyan);
    EXPECT_EQ(GetPixel(191, p.Top), LightGreen);
    EXPECT_EQ(Count(107, 70, 531, 409, Yellow), 0);
    EXPECT_FALSE(SameScreen(open, Screen()));
}

}  // namespace
}  // namespace zar
