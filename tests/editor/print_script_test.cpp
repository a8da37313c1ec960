// The whole program under a script: a furnished room saved under a name, then Alt+T and
// Enter write the picture beside the design file.
#include <gtest/gtest.h>

#include "editor/run_helpers.h"
#include "files/picture_fixture.h"
#include "gfx/colours.h"
#include "model/design.h"
#include "support/disk.h"
#include "support/pixels.h"

namespace zar {
namespace {

using namespace test;

// 500 x 400 cm; a 100 x 50 cm piece from the floor menu lands in the middle at (277, 218),
// 85 x 43 px; a door in the top wall from the wall menu opened at (200, 64), a window in
// the left wall from the one opened at (100, 200).
const std::string FurnishAndSave =
    "key alt+n\ntype 500\nkey tab\ntype 400\nkey enter\nwait 1500\n"
    "click right 200 300\nclick left 230 315\ntype 100\nkey tab\ntype 50\nkey enter\nwait 1500\n"
    "click right 200 64\nclick left 230 79\ntype 90\nkey tab\ntype 50\nkey enter\nwait 1200\n"
    "click right 100 200\nclick left 130 235\ntype 120\nkey tab\ntype 80\nkey enter\nwait 1200\n"
    "key alt+j\nwait 400\ntype plan\nkey enter\nwait 1200\n";

TEST(PrintScript, FurnishedRoomExportsToItsOwnNameInTheRunsDirectory) {
    auto run = RunProgram(FurnishAndSave +
                          "key alt+t\nwait 600\nsnap view\nkey enter\nwait 800\nsnap after\nkey esc\nwait 800\nsnap back\n");
    ASSERT_EQ(TheDesign.furniture.count, 1);
    ASSERT_EQ(TheDesign.doors.count, 1);
    ASSERT_EQ(TheDesign.windows.count, 1);
    ASSERT_TRUE(std::filesystem::exists(run.dir / "plan.rzv"));
    ASSERT_TRUE(std::filesystem::exists(run.dir / "plan.pcx"));
    EXPECT_EQ(std::filesystem::file_size(run.dir / "plan.pcx"), 128u + 480u * 160u);

    Framebuffer view = run.Shot("view");
    DecodedPcx pcx;
    ASSERT_TRUE(DecodePcx(ReadBytes(run.dir / "plan.pcx"), pcx));
    EXPECT_EQ(PictureMismatches(pcx, view), 0);
    // In the picture: the piece's outline, the door's jambs, the window's double line.
    const PlanItem& piece = TheDesign.furniture[1];
    const PlanItem& door = TheDesign.doors[1];
    const PlanItem& window = TheDesign.windows[1];
    EXPECT_FALSE(pcx.set[piece.Top][piece.Left + 40]);
    EXPECT_FALSE(pcx.set[piece.Top + 20][piece.Left + piece.WidthPx]);
    EXPECT_FALSE(pcx.set[door.Top + 5][door.Left]);
    EXPECT_FALSE(pcx.set[door.Top + 5][door.Left + door.WidthPx]);
    EXPECT_TRUE(pcx.set[door.Top + 5][door.Left + 5]);  // the cleared opening
    EXPECT_FALSE(pcx.set[window.Top + 10][window.Left + 2]);
    EXPECT_TRUE(pcx.set[window.Top + 10][window.Left + 1]);

    // With "-n" nothing is announced and the view stays until Esc.
    EXPECT_TRUE(SameScreen(run.Shot("after"), view));
    Framebuffer back = run.Shot("back");
    EXPECT_EQ(back.pixels[piece.Top][piece.Left + 40], LightGreen);
    EXPECT_EQ(back.pixels[door.Top + 5][door.Left], Yellow);
    EXPECT_EQ(back.pixels[300][106], Blue);  // the inner wall line below the window
    int caption = 0;
    for (int y = 455; y < 480; ++y)
        for (int x = 200; x < 440; ++x) caption += back.pixels[y][x] != Black;
    EXPECT_EQ(caption, 0);
    EXPECT_TRUE(TheDesign.room.DesignNamed);
    EXPECT_EQ(TheDesign.room.DesignFileName, "plan");
}

}  // namespace
}  // namespace zar
