// Doors and windows through the whole program: the wall menu and the size dialog place
// an opening on the clicked wall half; the door menu opens, closes and deletes a door,
// the window menu deletes a window; what does not fit is refused with a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/run_helpers.h"
#include "files/plan_item_record.h"
#include "gfx/colours.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "model/placement.h"
#include "render/fixtures.h"
#include "render/icons.h"
#include "render/toolbar.h"
#include "support/cases.h"
#include "support/pixels.h"

namespace zar {
namespace {

using test::Half;
using test::Hatched;
using test::ProgramRun;
using test::RunLoop;
using test::RunProgram;
using test::SameScreen;
using test::ShowsBox;
using test::ShowsIcon;

// 500 x 400 cm at 640 x 480: L 106, T 69, W 426, H 341; the bands split at x 319, y 239.
const std::string FiveByFour = "key alt+n\ntype 500\nkey tab\ntype 400\nkey enter\nwait 1500\nsnap room\n";

struct Point {
    int x, y;
};

// Where a menu of w x h opened at the click really lies: shifted to end at the screen's edge.
Point MenuAt(int x, int y, int w, int h) { return {x + w > 639 ? 639 - w : x, y + h > 479 ? 479 - h : y}; }

// A left click in the middle of the menu's row `item` (from 1), all rows 20 high from y + 5.
std::string ChooseRow(Point menu, int item) {
    // The first row's middle is 5 px of border and half a row down, hence 15. For a menu at (200,
    // 64) item 1 clicks (230, 79) and item 2 (230, 99).
    return "click left " + std::to_string(menu.x + 30) + " " + std::to_string(menu.y + 15 + 20 * (item - 1)) + "\n";
}

// Adds one opening: a is its size along the wall and b its distance from the corner of the clicked
// half, both in cm. The click must hit a wall and no opening already there, or a different menu
// would open and the row picked would mean something else. At (537, 300) the 110 wide menu would
// end at 647, so MenuAt puts it at x 529 and the row is clicked at x 559.
std::string NewOpening(Point at, bool door, int a, int b) {
    return "click right " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n" +
           ChooseRow(MenuAt(at.x, at.y, 110, 70), door ? 1 : 2) + "type " + std::to_string(a) +
           "\nkey tab\ntype " + std::to_string(b) + "\nkey enter\nwait 1200\n";
}

// Rows 1 and 2 open the door the first or second way, 3 closes it, 4 deletes it and 5 leaves it
// alone. The point must lie inside the door. Low on the screen the 150 high menu moves far up: a
// click at (400, 415) finds it at y 329, so row 2 is clicked at y 364.
std::string DoorMenuChoice(Point at, int item) {
    return "click right " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n" +
           ChooseRow(MenuAt(at.x, at.y, 130, 150), item) + "wait 600\n";
}

// Row 1 deletes the window and row 2 leaves it alone. With confirmations on, row 1 only brings up
// the question, and the caller's script must answer it.
std::string WindowMenuChoice(Point at, int item) {
    return "click right " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n" +
           ChooseRow(MenuAt(at.x, at.y, 130, 90), item) + "wait 600\n";
}

// Where an opening lands, as worked out by hand from the room (L 106, T 69, 0.852 px per
// cm): its wall (the state code of a closed one), offsets and sizes in cm, sizes and
// place in pixels. The wall is PxToCm(10) = 12 cm thick, which CmToPx makes 10 px; on a
// far half the opening starts at the wall's length - b - a cm.
struct Placed {
    // The closed code is the bare wall number; an open door adds 10 for the first way or 20 for
    // the second, as in 10 + WallLeft.
    uint8_t state;
    // Across the wall the offset is 12 cm on the top and left walls, and the room's full width or
    // depth on the right and bottom ones. In pixels the first two start 10 px before the room's
    // edge, at y 59 and x 96, the other two on it, at x 532 and y 410.
    uint16_t offsetXCm, offsetYCm, widthCm, heightCm, widthPx, heightPx, left, top;
};

void ExpectPlaced(const PlanItem& o, const Placed& p) {
    EXPECT_EQ(o.StateCode, p.state);
    EXPECT_EQ(o.OffsetXCm, p.offsetXCm);
    EXPECT_EQ(o.OffsetYCm, p.offsetYCm);
    EXPECT_EQ(o.WidthCm, p.widthCm);
    EXPECT_EQ(o.HeightCm, p.heightCm);
    EXPECT_EQ(o.WidthPx, p.widthPx);
    EXPECT_EQ(o.HeightPx, p.heightPx);
    EXPECT_EQ(o.Left, p.left);
    EXPECT_EQ(o.Top, p.top);
}

// WallSide drops the swing from the code, so a door coded 21 still counts as lying on the top
// wall, 1.
bool AlongX(const PlanItem& item) { return WallSide(item.StateCode) == WallTop || WallSide(item.StateCode) == WallBottom; }

// The colour an opening shows at (x, y) of its closed rectangle: jambs (and for windows
// the double lines along both faces) on a black fill.
int OpeningPixel(const PlanItem& o, bool door, long x, long y) {
    // The far edges r and b belong to the rectangle: a door at Left 149 with WidthPx 77 has its
    // jambs at x 149 and x 226, 78 columns in all.
    const long l = o.Left, t = o.Top, r = o.Left + o.WidthPx, b = o.Top + o.HeightPx;
    bool line;
    // For a window on the top wall, t 59 and b 69, the lines run at y 59, 61, 67 and 69.
    if (AlongX(o)) line = x == l || x == r || (!door && (y == t || y == t + 2 || y == b || y == b - 2));
    else line = y == t || y == b || (!door && (x == l || x == l + 2 || x == r || x == r - 2));
    return line ? (door ? Yellow : LightCyan) : Black;
}

// A failed ASSERT leaves this helper only, at the first wrong pixel, and the calling test goes on.
// It serves open doors as well, since the leaf and arc touch the rectangle only at jamb pixels
// that are yellow anyway.
void ExpectOpeningDrawn(const Framebuffer& shot, const PlanItem& o, bool door, const std::string& label) {
    for (long y = o.Top; y <= o.Top + o.HeightPx; ++y)
        for (long x = o.Left; x <= o.Left + o.WidthPx; ++x)
            ASSERT_EQ(shot.pixels[y][x], OpeningPixel(o, door, x, y)) << label << " at " << x << "," << y;
}

bool Inside(const PlanItem& o, long x, long y) {
    return x >= o.Left && x <= o.Left + o.WidthPx && y >= o.Top && y <= o.Top + o.HeightPx;
}

// Pixels outside the opening's rectangle that differ between two shots.
int ChangedOutside(const Framebuffer& a, const Framebuffer& b, const PlanItem& o) {
    return test::DifferencesOutside(a, b, o.Left, o.Top, o.Left + o.WidthPx, o.Top + o.HeightPx);
}

// ---- Adding -------------------------------------------------------------------------

TEST(NewOpening, DoorOnTheTopWallsLeftHalfGetsItsSizePlaceAndJambs) {
    // The clicks are written out here: the menu opens at (200, 64), its first row covers y 69 to
    // 89, and (230, 75) picks the door. Alt+J with the name plan then saves the design, which
    // leaves plan.rzv in the run's folder.
    auto run = RunProgram(
        "key alt+n\ntype 500\nkey tab\ntype 400\nkey enter\n"
        "click right 200 64\n"
        "click left 230 75\n"
        "type 90\nkey tab\ntype 50\nkey enter\n"
        "snap door\n"
        "key alt+j\ntype plan\nkey enter\nwait 500\nend\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(std::filesystem::exists(run.dir / "plan.rzv"));
    EXPECT_TRUE(std::filesystem::exists(run.dir / "door.png"));
    ASSERT_EQ(TheDesign.doors.count, 1);
    EXPECT_EQ(TheDesign.windows.count, 0);
    // ItemList counts from 1, so the first door is at index 1 and the last at index count.
    const PlanItem& d = TheDesign.doors[1];
    EXPECT_EQ(d.StateCode, WallTop);
    EXPECT_EQ(d.WidthCm, 90);
    EXPECT_EQ(d.HeightCm, 12);
    EXPECT_EQ(d.OffsetXCm, 50);
    EXPECT_EQ(d.OffsetYCm, 12);
    EXPECT_EQ(d.WidthPx, 77);
    EXPECT_EQ(d.HeightPx, 10);
    EXPECT_EQ(d.Left, 149);
    EXPECT_EQ(d.Top, 59);
    Framebuffer shot = run.Shot("door");
    // Two yellow jambs across the wall, from its outer line to the inner one, black between.
    for (long y = 59; y <= 69; ++y) {
        EXPECT_EQ(shot.pixels[y][149], Yellow) << y;
        EXPECT_EQ(shot.pixels[y][226], Yellow) << y;
        for (long x = 150; x < 226; ++x) ASSERT_EQ(shot.pixels[y][x], Black) << x << "," << y;
    }
    EXPECT_EQ(shot.pixels[64][148], Blue) << "the hatch goes on beside the jamb";
    EXPECT_EQ(shot.pixels[69][227], Blue) << "the inner wall line too";
}

// The right half of the top wall and the lower half of the right wall: each offset is
// measured from the half's own corner, 50 cm from it.
TEST(NewOpening, FarHalvesMeasureFromTheirOwnCorner) {
    RunProgram(FiveByFour + NewOpening({400, 64}, true, 90, 50) + NewOpening({537, 300}, true, 90, 50));
    ASSERT_EQ(TheDesign.doors.count, 2);
    const PlanItem& top = TheDesign.doors[1];
    EXPECT_EQ(top.OffsetXCm, 360);
    EXPECT_EQ(top.Left, 413);
    // The gap is 42 px against 43 on the left half, because start and size are rounded apart: 360
    // cm become 307 px and 90 cm become 77, which leaves 426 - 384 = 42.
    EXPECT_EQ(532 - (top.Left + top.WidthPx), 42);
    const PlanItem& right = TheDesign.doors[2];
    EXPECT_EQ(right.StateCode, WallRight);
    EXPECT_EQ(right.WidthCm, 12);
    EXPECT_EQ(right.HeightCm, 90);
    EXPECT_EQ(right.OffsetXCm, 500);
    EXPECT_EQ(right.OffsetYCm, 260);
    EXPECT_EQ(right.Left, 532);
    EXPECT_EQ(right.Top, 291);
    EXPECT_EQ(right.HeightPx, 77);
    EXPECT_EQ(410 - (right.Top + right.HeightPx), 42);
}

struct NewCase {
    const char* name;
    Point click;
    bool door;
    int a, b;
    Placed placed;
};

// GoogleTest finds this by argument type and prints the case's name instead of the struct's bytes
// when a test fails.
void PrintTo(const NewCase& c, std::ostream* os) { *os << c.name; }

class OnEachHalf : public testing::TestWithParam<NewCase> {};

TEST_P(OnEachHalf, TakesTheWallAndCornerOfTheHalfAndIsDrawnAlone) {
    const NewCase& c = GetParam();
    auto run = RunProgram(FiveByFour + NewOpening(c.click, c.door, c.a, c.b) + "snap added\n");
    const ItemList& list = c.door ? TheDesign.doors : TheDesign.windows;
    const ItemList& other = c.door ? TheDesign.windows : TheDesign.doors;
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(other.count, 0);
    const PlanItem& o = list[1];
    ExpectPlaced(o, c.placed);
    Framebuffer room = run.Shot("room"), added = run.Shot("added");
    ExpectOpeningDrawn(added, o, c.door, c.name);
    EXPECT_EQ(ChangedOutside(room, added, o), 0) << "nothing else is drawn";
}

// The room is 500 x 400 cm: along the top and bottom walls x = 106 + CmToPx(offset), the
// top wall's openings reach up to y = 59, the bottom wall's start at y = 410; along the
// left and right walls y = 69 + CmToPx(offset), x = 96 on the left, 532 on the right.
INSTANTIATE_TEST_SUITE_P(
    Openings, OnEachHalf,
    testing::Values(
        NewCase{"DoorTopLeft", {200, 64}, true, 90, 50, {WallTop, 50, 12, 90, 12, 77, 10, 149, 59}},
        NewCase{"WindowTopLeft", {150, 61}, false, 120, 200, {WallTop, 200, 12, 120, 12, 102, 10, 276, 59}},
        NewCase{"DoorTopRight", {450, 64}, true, 80, 30, {WallTop, 390, 12, 80, 12, 68, 10, 438, 59}},
        NewCase{"WindowTopRight", {530, 68}, false, 150, 0, {WallTop, 350, 12, 150, 12, 128, 10, 404, 59}},
        NewCase{"DoorLeftUpper", {101, 120}, true, 90, 50, {WallLeft, 12, 50, 12, 90, 10, 77, 96, 112}},
        NewCase{"WindowLeftUpper", {97, 70}, false, 100, 120, {WallLeft, 12, 120, 12, 100, 10, 85, 96, 171}},
        NewCase{"DoorLeftLower", {101, 350}, true, 60, 0, {WallLeft, 12, 340, 12, 60, 10, 51, 96, 359}},
        NewCase{"WindowLeftLower", {105, 409}, false, 140, 70, {WallLeft, 12, 190, 12, 140, 10, 119, 96, 231}},
        NewCase{"DoorRightUpper", {537, 120}, true, 90, 50, {WallRight, 500, 50, 12, 90, 10, 77, 532, 112}},
        NewCase{"WindowRightUpper", {541, 200}, false, 110, 40, {WallRight, 500, 40, 12, 110, 10, 94, 532, 103}},
        NewCase{"DoorRightLower", {537, 300}, true, 90, 50, {WallRight, 500, 260, 12, 90, 10, 77, 532, 291}},
        NewCase{"WindowRightLower", {533, 240}, false, 70, 150, {WallRight, 500, 180, 12, 70, 10, 60, 532, 222}},
        NewCase{"DoorBottomLeft", {200, 415}, true, 90, 50, {WallBottom, 50, 400, 90, 12, 77, 10, 149, 410}},
        NewCase{"WindowBottomLeft", {107, 419}, false, 130, 10, {WallBottom, 10, 400, 130, 12, 111, 10, 115, 410}},
        // Reaches the corner.
        NewCase{"DoorBottomRight", {450, 415}, true, 450, 50, {WallBottom, 0, 400, 450, 12, 383, 10, 106, 410}},
        NewCase{"WindowBottomRight", {400, 411}, false, 100, 300, {WallBottom, 100, 400, 100, 12, 85, 10, 191, 410}},
        // The split lines go to the left and the upper half.
        NewCase{"DoorOnTopSplit", {319, 64}, true, 70, 40, {WallTop, 40, 12, 70, 12, 60, 10, 140, 59}},
        NewCase{"DoorPastTopSplit", {320, 64}, true, 70, 40, {WallTop, 390, 12, 70, 12, 60, 10, 438, 59}},
        NewCase{"WindowOnLeftSplit", {101, 239}, false, 70, 40, {WallLeft, 12, 40, 12, 70, 10, 60, 96, 103}},
        NewCase{"WindowPastLeftSplit", {101, 240}, false, 70, 40, {WallLeft, 12, 290, 12, 70, 10, 60, 96, 316}},
        // A whole wall, and an opening of no width.
        NewCase{"WindowWholeLeftWall", {101, 300}, false, 400, 0, {WallLeft, 12, 0, 12, 400, 10, 341, 96, 69}},
        NewCase{"DoorOfNoWidth", {200, 415}, true, 0, 100, {WallBottom, 100, 400, 0, 12, 0, 10, 191, 410}}),
    test::CaseName());

TEST(NewOpening, SameInputOnBothHalvesOfTheTopWallIsSymmetric) {
    RunProgram(FiveByFour + NewOpening({200, 64}, true, 90, 50) + NewOpening({450, 64}, true, 90, 50));
    ASSERT_EQ(TheDesign.doors.count, 2);
    const PlanItem &a = TheDesign.doors[1], &b = TheDesign.doors[2];
    EXPECT_EQ(a.Left - 106, 532 - (b.Left + b.WidthPx) + 1) << "each 50 cm (43 or 42 px) from its own corner";
    EXPECT_EQ(a.OffsetXCm, 50);
    EXPECT_EQ(b.OffsetXCm + b.WidthCm + 50, 500);
}

TEST(NewOpening, CornerSquaresFallThroughToTheFloorMenu) {
    // The middles of the 10 by 10 px squares where two walls meet: 96 + 5 and 532 + 5 across, 59 +
    // 5 and 410 + 5 down. They belong to neither wall's band, so the click gets the floor's menu.
    const Point corners[] = {{101, 64}, {537, 64}, {101, 415}, {537, 415}};
    std::string script = FiveByFour + "click right 200 64\nwait 400\nsnap band\nclick left 10 10\nwait 400\n";
    for (int i = 0; i < 4; ++i)
        script += "click right " + std::to_string(corners[i].x) + " " + std::to_string(corners[i].y) +
                  "\nwait 400\nsnap corner" + std::to_string(i) + "\nclick left 10 10\nwait 400\n";
    auto run = RunProgram(script);
    Framebuffer band = run.Shot("band");
    EXPECT_TRUE(ShowsIcon(band, 210, 92, IconWindow)) << "the wall menu opens on the band";
    for (int i = 0; i < 4; ++i) {
        Framebuffer shot = run.Shot("corner" + std::to_string(i));
        // The two menus differ in height, so the screen's edge shifts them differently. At (537,
        // 415) a wall menu would lie at (529, 409), while the floor menu, 50 high, still fits
        // below and lies at (529, 415).
        Point wall = MenuAt(corners[i].x, corners[i].y, 110, 70), floor = MenuAt(corners[i].x, corners[i].y, 110, 50);
        EXPECT_FALSE(ShowsIcon(shot, wall.x + 10, wall.y + 28, IconWindow)) << i;
        EXPECT_TRUE(ShowsIcon(shot, floor.x + 10, floor.y + 6, IconNewFurniture)) << i;
    }
    EXPECT_EQ(TheDesign.doors.count, 0);
    EXPECT_EQ(TheDesign.windows.count, 0);
}

TEST(NewOpening, NicOutsideClickOrCancelledDialogChangeNothing) {
    // Four ways out follow one another on the same plan: the menu's third row, a click beside the
    // menu, Esc in the window's dialog, and a click on a button in the door's dialog. Each has its
    // own snapshot, so a leftover shows at the step that made it.
    auto run = RunProgram(FiveByFour +
                          "click right 200 64\n" + ChooseRow({200, 64}, 3) + "wait 400\nsnap nic\n"
                          "click right 200 64\nclick left 20 300\nwait 400\nsnap outside\n"
                          "click right 200 64\n" + ChooseRow({200, 64}, 2) + "type 90\nkey esc\nwait 800\nsnap esc\n"
                          "click right 200 64\n" + ChooseRow({200, 64}, 1) +
                          "type 90\nwait 600\nclick left 330 299\nwait 800\nsnap nicbutton\n");
    Framebuffer room = run.Shot("room");
    for (const char* name : {"nic", "outside", "esc", "nicbutton"}) EXPECT_TRUE(SameScreen(room, run.Shot(name))) << name;
    EXPECT_EQ(TheDesign.doors.count, 0);
    EXPECT_EQ(TheDesign.windows.count, 0);
}

TEST(NewOpening, WallMenuAndDialogLook) {
    auto run = RunProgram(FiveByFour + "click right 200 64\nwait 400\nsnap wallmenu\n" + ChooseRow({200, 64}, 1) +
                          "wait 400\nsnap dialog\nkey esc\nwait 800\n"
                          "click right 530 415\nwait 400\nsnap shifted\nclick left 10 10\nwait 400\n");
    Framebuffer menu = run.Shot("wallmenu");
    EXPECT_EQ(menu.pixels[64][200], White);
    // The dark corner lies at +110 and +70 exactly, so a menu of w x h covers w + 1 columns and h
    // + 1 rows of pixels.
    EXPECT_EQ(menu.pixels[64 + 70][200 + 110], DarkGray);
    EXPECT_TRUE(ShowsIcon(menu, 210, 71, IconDoor));
    EXPECT_TRUE(ShowsIcon(menu, 210, 92, IconWindow));
    EXPECT_TRUE(ShowsIcon(menu, 210, 110, IconCancel));
    // The size dialog in its distance mode, with the door's title in the blue bar.
    Framebuffer dialog = run.Shot("dialog");
    EXPECT_EQ(dialog.pixels[154 + 4][219 + 4], Blue);
    EXPECT_EQ(dialog.pixels[154][219], White);
    EXPECT_EQ(dialog.pixels[154 + 170][219 + 200], DarkGray);
    // Near the screen's bottom-right corner the menu is shifted to end exactly there.
    Framebuffer shifted = run.Shot("shifted");
    // A menu opened at (530, 415) would end at (640, 485), past the last pixel (639, 479). It
    // moves 1 px left and 6 px up, to (529, 409).
    EXPECT_EQ(shifted.pixels[409][529], White);
    EXPECT_EQ(shifted.pixels[479][639], DarkGray);
    EXPECT_TRUE(ShowsIcon(shifted, 539, 437, IconWindow));
}

// ---- Refusals -----------------------------------------------------------------------

struct Refusal {
    const char* name;
    Point click;
    bool door;
    int a, b;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class TooLong : public testing::TestWithParam<Refusal> {};

TEST_P(TooLong, IsRefusedWithItsMessageAndLeavesNothing) {
    const Refusal& c = GetParam();
    auto run = RunProgram(FiveByFour + NewOpening(c.click, c.door, c.a, c.b) + "snap box\nkey enter\nwait 600\nsnap after\n");
    EXPECT_EQ(TheDesign.doors.count, 0);
    EXPECT_EQ(TheDesign.windows.count, 0);
    Framebuffer room = run.Shot("room"), box = run.Shot("box"), after = run.Shot("after");
    EXPECT_TRUE(SameScreen(room, after)) << "closed again, the plan is as it was";
    EXPECT_TRUE(ShowsBox(box, "Chyba"_cp, c.door ? "Dveře se na tuto stěnu nevejdou."_cp : "Okno se na tuto stěnu nevejde."_cp));
}

// The limits are tight: 451 + 50 = 501 cm on a 500 cm wall and 301 + 100 = 401 on a 400 cm one. A
// door of 450 at 50 still fits, as DoorBottomRight shows. 9999 is too much by itself, as a size
// and as a distance.
INSTANTIATE_TEST_SUITE_P(Openings, TooLong,
                         testing::Values(Refusal{"DoorPastTheRightCorner", {200, 64}, true, 451, 50},
                                         Refusal{"DoorPastTheLeftCorner", {450, 64}, true, 400, 101},
                                         Refusal{"WindowPastTheTopCorner", {101, 300}, false, 301, 100},
                                         Refusal{"WindowLongerThanTheWall", {537, 150}, false, 9999, 0},
                                         Refusal{"DoorFarAway", {200, 415}, true, 10, 9999}),
                         test::CaseName());

class FullList : public testing::TestWithParam<bool> {};

TEST_P(FullList, ThirtyAreTakenAndTheThirtyFirstIsRefused) {
    const bool door = GetParam();
    std::string script = FiveByFour;
    // Openings one pixel wide never hold the click point, so the same point reaches the wall.
    for (int i = 0; i < 30; ++i) script += NewOpening({200, 64}, door, 1, 10 * i);
    // The thirty-first try types no sizes: the refusal comes as soon as the menu row is chosen,
    // before a size dialog opens, and Enter closes the message.
    script += "snap thirty\nclick right 200 64\n" + ChooseRow({200, 64}, door ? 1 : 2) +
              "wait 600\nsnap box\nkey enter\nwait 600\nsnap after\n";
    auto run = RunProgram(script);
    const ItemList& list = door ? TheDesign.doors : TheDesign.windows;
    ASSERT_EQ(list.count, 30);
    // The last loop pass had i = 29, so its distance is 290 cm, and the list keeps the order of
    // adding.
    EXPECT_EQ(list[30].OffsetXCm, 290);
    EXPECT_TRUE(SameScreen(run.Shot("thirty"), run.Shot("after")));
    EXPECT_TRUE(ShowsBox(run.Shot("box"), "Chyba"_cp,
                         door ? "Více dveří už nelze vytvořit."_cp : "Více oken už nelze vytvořit."_cp));
}

INSTANTIATE_TEST_SUITE_P(Openings, FullList, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Doors" : "Windows"; });

// ---- The door menu ------------------------------------------------------------------

struct SwingCase {
    const char* name;
    Point wall;    // where the door is added
    Point door;    // a point inside it
    // 1 or 2, used twice: as the row of the door menu and as the tens digit of the state code.
    uint8_t swing;
    // The hinge is the leaf's fixed end on the inner wall line, tip its free end out in the room,
    // and arcEnd the point on the other jamb where the arc meets the wall.
    Point hinge, tip, arcEnd;
};

void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.name; }

class Swing : public testing::TestWithParam<SwingCase> {};

TEST_P(Swing, OpensWithItsLeafAndArcThenClosesToBlack) {
    const SwingCase& c = GetParam();
    const std::string added = FiveByFour + NewOpening(c.wall, true, 90, 50) + "snap closed\n";
    auto open = RunProgram(added + "click right " + std::to_string(c.door.x) + " " + std::to_string(c.door.y) +
                           "\nwait 400\nsnap menu\n" + ChooseRow(MenuAt(c.door.x, c.door.y, 130, 150), c.swing) +
                           "wait 600\nsnap open\n");
    ASSERT_EQ(TheDesign.doors.count, 1);
    const uint8_t wall = WallSide(TheDesign.doors[1].StateCode);
    EXPECT_EQ(TheDesign.doors[1].StateCode, wall + 10 * c.swing);
    // A copy, since the second run below fills the same list again. It keeps the open state, so
    // DoorSwingSquare sees a door that is open.
    const PlanItem door = TheDesign.doors[1];
    const Rect square = DoorSwingSquare(door);
    auto inSquare = [&](long x, long y) {
        return x >= square.x && x <= square.x + square.w && y >= square.y && y <= square.y + square.h;
    };
    // While its menu is open the jambs are light cyan.
    Framebuffer menu = open.Shot("menu");
    // The jamb that the menu leaves in view is checked. On the top wall the menu opened at x 180
    // is 130 wide and covers the other jamb at x 226, while the one at x 149 stays visible.
    if (AlongX(door)) EXPECT_EQ(menu.pixels[door.Top + 5][door.Left], LightCyan);
    else EXPECT_EQ(menu.pixels[door.Top][door.Left + 5], LightCyan);
    Framebuffer closed = open.Shot("closed"), shot = open.Shot("open");
    for (Point p : {c.hinge, c.tip, c.arcEnd}) EXPECT_EQ(shot.pixels[p.y][p.x], Yellow) << p.x << "," << p.y;
    ExpectOpeningDrawn(shot, door, true, "open");
    int swingPixels = 0;
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x) {
            if (shot.pixels[y][x] == closed.pixels[y][x]) continue;
            ASSERT_TRUE(inSquare(x, y)) << "drawn outside the swing at " << x << "," << y;
            ++swingPixels;
        }
    // The leaf alone is about 77 px long, so more than 150 needs the arc as well.
    EXPECT_GT(swingPixels, 150);

    // Closing blacks out both swings and shows the jambs yellow again.
    auto shut = RunProgram(added + DoorMenuChoice(c.door, c.swing) + DoorMenuChoice(c.door, 3) + "snap shut\n");
    EXPECT_EQ(TheDesign.doors[1].StateCode, wall);
    Framebuffer after = shut.Shot("shut");
    // Hinge and arcEnd lie on the jambs, which stay yellow, so Inside skips them and the tip is
    // what gets tested.
    for (Point p : {c.hinge, c.tip, c.arcEnd})
        if (!Inside(door, p.x, p.y)) {
            EXPECT_EQ(after.pixels[p.y][p.x], Black) << p.x << "," << p.y;
        }
    ExpectOpeningDrawn(after, door, true, "shut");
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x)
            if (after.pixels[y][x] != closed.pixels[y][x]) {
                // A closed door may still differ from one never opened, but only where closing
                // painted black inside the swing square; any other colour would be a piece of leaf
                // or arc left behind.
                ASSERT_TRUE(inSquare(x, y)) << x << "," << y;
                ASSERT_EQ(after.pixels[y][x], Black) << x << "," << y;
            }
}

// The leaf is as long as the door, 77 px. The top wall's door spans x 149 to 226, so its leaf
// hangs from y 69 to 146; on the right wall the leaf runs left from x 532 to 455, and on the
// bottom wall up from y 410 to 333. The second way swaps hinge and arcEnd.
INSTANTIATE_TEST_SUITE_P(
    Doors, Swing,
    testing::Values(SwingCase{"TopWallFirstWay", {200, 64}, {180, 64}, 1, {149, 69}, {149, 146}, {226, 69}},
                    SwingCase{"TopWallSecondWay", {200, 64}, {180, 64}, 2, {226, 69}, {226, 146}, {149, 69}},
                    SwingCase{"LeftWallFirstWay", {101, 150}, {101, 150}, 1, {106, 112}, {183, 112}, {106, 189}},
                    SwingCase{"LeftWallSecondWay", {101, 150}, {101, 150}, 2, {106, 189}, {183, 189}, {106, 112}},
                    SwingCase{"RightWallFirstWay", {537, 150}, {537, 150}, 1, {532, 112}, {455, 112}, {532, 189}},
                    SwingCase{"RightWallSecondWay", {537, 150}, {537, 150}, 2, {532, 189}, {455, 189}, {532, 112}},
                    SwingCase{"BottomWallFirstWay", {200, 415}, {180, 415}, 1, {149, 410}, {149, 333}, {226, 410}},
                    SwingCase{"BottomWallSecondWay", {200, 415}, {180, 415}, 2, {226, 410}, {226, 333}, {149, 410}}),
    test::CaseName());

// A door on every wall, each opened one way or the other, beside a window: a picture for
// a person to look at, and the door menu of a door on the top wall and on the left wall.
TEST(DoorMenu, OpenDoorsOnEveryWall) {
    // Each menu click must land inside its door, which is not always where the wall was clicked:
    // the bottom door, 120 cm long and 60 from the right corner, starts at 500 - 60 - 120 = 320
    // cm, so it covers x 379 to 481 and (400, 415) hits it.
    auto run = RunProgram(FiveByFour + NewOpening({200, 64}, true, 90, 50) + NewOpening({101, 150}, true, 90, 50) +
                          NewOpening({537, 300}, true, 90, 50) + NewOpening({450, 415}, true, 120, 60) +
                          NewOpening({450, 64}, false, 150, 40) + "click right 180 64\nwait 400\nsnap topmenu\n" +
                          ChooseRow({180, 64}, 1) + "wait 600\nclick right 101 150\nwait 400\nsnap leftmenu\n" +
                          ChooseRow({101, 150}, 2) + "wait 600\n" + DoorMenuChoice({537, 350}, 1) +
                          DoorMenuChoice({400, 415}, 2) + "click right 180 64\nwait 400\nsnap openmenu\n"
                          "click left 10 10\nwait 400\nsnap open\n");
    ASSERT_EQ(TheDesign.doors.count, 4);
    // The ones digit is the wall, 1 top, 2 left, 3 right, 4 bottom, and the tens digit the way the
    // door was opened. The doors stand in the order of adding.
    const uint8_t codes[] = {11, 22, 13, 24};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(TheDesign.doors[k].StateCode, codes[k - 1]) << k;
    Framebuffer top = run.Shot("topmenu"), left = run.Shot("leftmenu"), open = run.Shot("openmenu");
    EXPECT_TRUE(ShowsIcon(top, 190, 70, IconDoorOpenFirst));
    EXPECT_TRUE(ShowsIcon(left, 111, 178, IconDoorOpenSecond));
    // Once the door is open its two opening rows are hatched.
    EXPECT_TRUE(Hatched(open, 185, 69, 120, 40));
    // The area is the first two rows: 5 px in from the menu's corner (180, 64), 130 - 10 wide and
    // 2 x 20 high. In topmenu the door was still closed, so both rows can be chosen.
    EXPECT_FALSE(Hatched(top, 185, 69, 120, 40));
}

TEST(DoorMenu, OpeningRowsDoNothingWhileOpenAndCloseReopens) {
    const std::string script = FiveByFour + NewOpening({200, 64}, true, 90, 50) + DoorMenuChoice({180, 64}, 1) +
                               "snap first\n" + DoorMenuChoice({180, 64}, 2) + "snap again\n" +
                               DoorMenuChoice({180, 64}, 3) + DoorMenuChoice({180, 64}, 2) + "snap second\n" +
                               DoorMenuChoice({180, 64}, 5) + "snap nic\n";
    auto run = RunProgram(script);
    // The code 21 alone would not show that the hatched row was ignored, as choosing it would have
    // led to the same code; the comparison of first and again shows that.
    EXPECT_EQ(TheDesign.doors[1].StateCode, 21);
    EXPECT_TRUE(SameScreen(run.Shot("first"), run.Shot("again"))) << "a hatched row chooses nothing";
    Framebuffer second = run.Shot("second");
    EXPECT_EQ(second.pixels[146][226], Yellow);
    EXPECT_EQ(second.pixels[146][149], Black) << "the first swing was erased by the close";
    EXPECT_TRUE(SameScreen(second, run.Shot("nic")));
}

TEST(DoorMenu, OpenDoorBlocksItsSquareForFurnitureAndClosingFreesIt) {
    const std::string added = FiveByFour + NewOpening({200, 64}, true, 90, 50) + DoorMenuChoice({180, 64}, 1);
    struct Piece {
        // Pixels of the top left corner of a 17 x 17 piece. The open door sweeps x 149 to 226 and
        // y 69 to 146, so the piece at (209, 129) ends exactly in the far corner and the one at
        // (230, 150) starts 4 px beyond it.
        uint16_t left, top;
        bool blockedWhileOpen;
    } pieces[] = {{160, 90, true}, {209, 129, true}, {230, 150, false}, {300, 200, false}};
    for (bool closeIt : {false, true}) {
        RunProgram(added + (closeIt ? DoorMenuChoice({180, 64}, 3) : ""));
        ASSERT_EQ(SwingState(TheDesign.doors[1].StateCode), closeIt ? 0 : 1);
        for (const Piece& p : pieces) {
            int k = test::AddPiece(p.left, p.top, 20, 20, 0);  // 17 x 17 px
            EXPECT_EQ(PlacementValid(k, ToolbarAreas()), closeIt || !p.blockedWhileOpen) << p.left << "," << p.top << " closed " << closeIt;
            // Empties the list, so the next piece is judged by the door alone and not by this one
            // too.
            TheDesign.furniture.count = 0;
        }
    }
}

TEST(DoorMenu, DeleteAsksInBlueAndNoKeepsTheDoor) {
    const std::string added = FiveByFour + NewOpening({200, 64}, true, 90, 50) + "snap added\n";
    auto run = RunLoop(added +
                           "click right 180 64\n" + ChooseRow({180, 64}, 4) + "wait 400\nsnap asking\n"
                           "key esc\nwait 600\nsnap kept\n"
                           "click right 180 64\n" + ChooseRow({180, 64}, 4) + "wait 400\nkey enter\nwait 600\nsnap gone\n",
                       true);
    EXPECT_EQ(TheDesign.doors.count, 0);
    Framebuffer asking = run.Shot("asking");
    // The jambs of the door in question turn blue while the box is up; kept shows them yellow
    // again, as it equals added.
    EXPECT_EQ(asking.pixels[64][149], Blue);
    EXPECT_EQ(asking.pixels[64][226], Blue);
    EXPECT_TRUE(ShowsBox(asking, "Potvrzení"_cp, "Opravdu smazat tento objekt ?"_cp, true));
    EXPECT_TRUE(SameScreen(run.Shot("added"), run.Shot("kept")));
    EXPECT_TRUE(SameScreen(run.Shot("room"), run.Shot("gone"))) << "the hatch is back where the door was";
}

TEST(DoorMenu, DeleteWithoutConfirmationRenumbersAndRedraws) {
    // The third door is opened before the first is deleted, so the renumbering must carry an open
    // door's state along too.
    auto run = RunProgram(FiveByFour + NewOpening({200, 64}, true, 90, 50) + NewOpening({450, 64}, true, 80, 30) +
                          NewOpening({101, 150}, true, 90, 50) + DoorMenuChoice({101, 150}, 1) + "snap three\n" +
                          DoorMenuChoice({180, 64}, 4) + "snap two\n");
    ASSERT_EQ(TheDesign.doors.count, 2);
    ExpectPlaced(TheDesign.doors[1], {WallTop, 390, 12, 80, 12, 68, 10, 438, 59});
    // The open door keeps its swing.
    ExpectPlaced(TheDesign.doors[2], {10 + WallLeft, 12, 50, 12, 90, 10, 77, 96, 112});
    // Only the deleted door's opening (149, 59, 77 x 10) changed, back to the wall it was
    // cut into.
    Framebuffer room = run.Shot("room"), three = run.Shot("three"), two = run.Shot("two");
    auto inGone = [](long x, long y) { return x >= 149 && x <= 149 + 77 && y >= 59 && y <= 59 + 10; };
    for (long y = 0; y < ScreenHeight; ++y)
        for (long x = 0; x < ScreenWidth; ++x) {
            // Inside the deleted opening the picture must match the bare room, everywhere else the
            // one with three doors, the swing of the left wall's door included.
            if (inGone(x, y)) ASSERT_EQ(two.pixels[y][x], room.pixels[y][x]) << x << "," << y;
            else ASSERT_EQ(two.pixels[y][x], three.pixels[y][x]) << x << "," << y;
        }
    EXPECT_FALSE(SameScreen(room, three)) << "the door was there to delete";
}

// ---- The window menu ----------------------------------------------------------------

TEST(WindowMenu, DeleteAsksAndNoKeepsTheWindow) {
    const std::string added = FiveByFour + NewOpening({450, 415}, false, 100, 60) + "snap added\n";
    // The window covers x 396 to 481, so (430, 415) hits it. Dismissing, the second row and Esc
    // come first, while the window still exists; the last choice with Enter removes it.
    auto run = RunLoop(added + "click right 430 415\nwait 400\nsnap menu\nclick left 10 10\nwait 400\nsnap dismissed\n" +
                           WindowMenuChoice({430, 415}, 2) + "snap nic\n" + WindowMenuChoice({430, 415}, 1) +
                           "snap asking\nkey esc\nwait 600\nsnap kept\n" + WindowMenuChoice({430, 415}, 1) +
                           "key enter\nwait 600\nsnap gone\n",
                       true);
    EXPECT_EQ(TheDesign.windows.count, 0);
    Framebuffer added_ = run.Shot("added");
    for (const char* name : {"dismissed", "nic", "kept"}) EXPECT_TRUE(SameScreen(added_, run.Shot(name))) << name;
    Framebuffer menu = run.Shot("menu");
    Point m = MenuAt(430, 415, 130, 90);
    EXPECT_TRUE(ShowsIcon(menu, m.x + 10, m.y + 7, IconDelete));
    EXPECT_TRUE(SameScreen(run.Shot("room"), run.Shot("gone")));
}

TEST(WindowMenu, DeleteWithoutConfirmationRenumbers) {
    // The second window starts 400 - 20 - 100 = 280 cm down, at y 308, and ends at y 393. The
    // point (101, 300) that placed it is therefore outside it, and the menu has to be opened at
    // (101, 350).
    RunProgram(FiveByFour + NewOpening({200, 64}, false, 90, 50) + NewOpening({101, 300}, false, 100, 20) +
               NewOpening({537, 120}, false, 60, 10) + WindowMenuChoice({101, 350}, 1));
    ASSERT_EQ(TheDesign.windows.count, 2);
    ExpectPlaced(TheDesign.windows[1], {WallTop, 50, 12, 90, 12, 77, 10, 149, 59});
    // The former third window: 10 cm are 8.52 px, rounded to 9, and 69 + 9 = 78.
    ExpectPlaced(TheDesign.windows[2], {WallRight, 500, 10, 12, 60, 10, 51, 532, 78});
}

}  // namespace
}  // namespace zar
