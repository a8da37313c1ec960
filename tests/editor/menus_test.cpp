// The program's pop-up menus: their place, their items and what each chooses,
// availability shown by hatching, the information lines, closing without a choice and
// the restored screen. The loop that runs them is tested with the toolkit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "editor/menus.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "menu_fixture.h"
#include "model/design.h"
#include "platform/keyboard.h"
#include "render/toolbar.h"
#include "script/headless_session.h"
#include "support/reference_image.h"
#include "ui/modal_fixture.h"
#include "ui/mouse.h"

namespace zar {
namespace {

using namespace test;

// The wait after the script leaves the menu time to act on the last input before the script runs
// out; the tests then ask whether it has closed.
std::string Input(const std::string& script) { return "pace 50\n" + script + "\nwait 300"; }

// Gives one script line without a line break, such as "click left 160 115", so callers that join
// several add the breaks themselves.
std::string Click(const char* button, long x, long y) {
    return std::string("click ") + button + " " + std::to_string(x) + " " + std::to_string(y);
}

// w and h are the offsets of the last row and column, not counts of pixels: a menu at (200, 100)
// with w 110 covers columns 200 to 310, and column 311 is outside.
struct Menu {
    const char* name;
    std::function<int(uint16_t, uint16_t)> open;
    long w, h;
};

// The furniture, door and window entries open on item 1, the one MakeDesign appends, so MakeDesign
// has to run before them. The casts to int let menus with different result types share one
// signature.
const Menu Menus[] = {
    {"wall", [](uint16_t x, uint16_t y) { return int(WallMenu(x, y)); }, 110, 70},
    {"floor", [](uint16_t x, uint16_t y) { return int(FloorMenu(x, y)); }, 110, 50},
    {"furniture", [](uint16_t x, uint16_t y) { return int(FurnitureMenu(x, y, 1)); }, 110, 210},
    {"door", [](uint16_t x, uint16_t y) { return int(DoorMenu(x, y, 1)); }, 130, 150},
    {"window", [](uint16_t x, uint16_t y) { return int(WindowMenu(x, y, 1)); }, 130, 90},
    {"main", [](uint16_t x, uint16_t y) { return int(MainMenu(x, y)); }, 110, 165},
};

// The names in the test cases must match the table exactly, because an unmatched name is not
// reported here.
const Menu& Named(std::string_view name) {
    for (const Menu& m : Menus)
        if (name == m.name) return m;
    // With no match the first entry, the wall menu, is returned, so that the reference is always
    // valid.
    return Menus[0];
}

// The menu's open face at (x, y), the pointer away from it.
Pixels OpenFace(const Menu& menu, uint16_t x, uint16_t y, uint8_t pieceState = 0, uint8_t doorState = WallTop,
                bool room = true) {
    // The session ends when this function returns, so callers get a copy of the screen and can
    // open a second face to compare with the first.
    HeadlessSession session("move 5 5");
    MakeDesign(pieceState, doorState);
    TheDesign.room.RoomExists = room;
    TheDesign.room.DesignNamed = room;
    EXPECT_TRUE(StillOpen([&] { menu.open(x, y); }));
    return CopyScreen();
}

// Each available item is clicked in a session of its own, since the choice closes the menu. The
// click lands 10 pixels below the item's top: the wall menu's second item, top 25, is clicked at
// (160, 135) and must return 2.
TEST(MenuChoice, ALeftClickOnAnAvailableItemReturnsItsCode) {
    struct Case {
        const char* menu;
        uint8_t doorState;
        std::vector<int> tops;  // of the items 1, 2, ...; 0 where the item is unavailable
    } cases[] = {
        {"wall", WallTop, {5, 25, 45}},
        {"floor", WallTop, {5, 25}},
        {"furniture", WallTop, {5, 25, 45, 65, 85, 105}},
        {"door", WallTop, {5, 25, 0, 65, 85}},
        {"door", 10 + WallLeft, {0, 0, 45, 65, 85}},
        {"window", WallTop, {5, 25}},
        {"main", WallTop, {5, 30, 50, 70, 90, 115, 140}},
    };
    for (const Case& c : cases) {
        for (std::size_t k = 0; k < c.tops.size(); ++k) {
            // Unavailable items keep their place in the list, so later codes do not move up: with
            // a closed door the item at 65 is still 4 although item 3 is skipped.
            if (c.tops[k] == 0) continue;
            HeadlessSession session(Input(Click("left", 100 + 60, 100 + c.tops[k] + 10)));
            MakeDesign(0, c.doorState);
            // No menu is expected to return -1, so a menu that failed to return is told apart from
            // one that closed with 0.
            int code = -1;
            EXPECT_FALSE(StillOpen([&] { code = Named(c.menu).open(100, 100); })) << c.menu << " " << k + 1;
            EXPECT_EQ(code, static_cast<int>(k) + 1) << c.menu;
            // The menu must leave the pointer hidden when it returns.
            EXPECT_FALSE(CursorShown);
        }
    }
}

// Closing and choosing are checked separately: the menu has to return, and its result has to be 0.
// The main menu's click at 27 falls between the first item, which ends at 25, and the second,
// which starts at 30.
TEST(MenuChoice, OtherClicksCloseWithoutAChoice) {
    struct Case {
        const char* menu;
        uint8_t pieceState, doorState;
        bool room;
        long x, y;  // relative to the menu at (100, 100)
        const char* button;
    } cases[] = {
        {"main", 0, WallTop, false, 60, 60, "left"},        // hatched "Uložit"
        {"main", 0, WallTop, false, 60, 80, "left"},        // hatched "Uložit jako"
        {"main", 0, WallTop, false, 60, 100, "left"},       // hatched "Tisknout"
        {"main", 0, WallTop, true, 60, 27, "left"},         // a separator
        {"door", 0, 10 + WallTop, true, 60, 15, "left"},   // an open door cannot open
        {"door", 0, WallTop, true, 60, 55, "left"},        // a closed one cannot close
        {"door", 0, WallTop, true, 60, 130, "left"},       // the information lines
        {"furniture", 20, WallTop, true, 60, 55, "left"},  // a locked piece is not lifted
        {"furniture", 0, WallTop, true, 60, 150, "left"},
        {"wall", 0, WallTop, true, -50, -50, "left"},      // outside
        {"wall", 0, WallTop, true, -50, -50, "right"},
        {"window", 0, WallTop, true, 60, 60, "right"},      // over the information lines
    };
    for (const Case& c : cases) {
        // The case's offsets become screen coordinates here; -50 gives 50, which is left of and
        // above the menu.
        HeadlessSession session(Input(Click(c.button, 100 + c.x, 100 + c.y)));
        MakeDesign(c.pieceState, c.doorState);
        TheDesign.room.RoomExists = c.room;
        TheDesign.room.DesignNamed = c.room;
        int code = -1;
        EXPECT_FALSE(StillOpen([&] { code = Named(c.menu).open(100, 100); })) << c.menu << " " << c.y;
        EXPECT_EQ(code, 0) << c.menu << " " << c.y;
        EXPECT_FALSE(CursorShown);
    }
}

// Just the height forces a shift. The menu's bottom must not pass 479, so its top becomes 479 -
// 165 = 314, while its right edge at 489 + 110 = 599 already fits.
TEST(MenuPlace, TheMainMenuIsShiftedUpFromTheMenuIcon) {
    Pixels face = OpenFace(Named("main"), static_cast<uint16_t>(Toolbar().MenuIconX - 120),
                           static_cast<uint16_t>(Toolbar().MenuIconY - 100));
    // A White pixel marks the top left corner of the raised face and a DarkGray one the bottom
    // right. The top right corner belongs to the dark edge.
    EXPECT_EQ(At(face, 489, 314), White);
    EXPECT_EQ(At(face, 599, 479), DarkGray);
    EXPECT_EQ(At(face, 599, 314), DarkGray);
    // Black is the bare screen, so these three pixels prove that the face starts and ends exactly
    // there.
    EXPECT_EQ(At(face, 488, 314), Black);
    EXPECT_EQ(At(face, 489, 313), Black);
    EXPECT_EQ(At(face, 600, 400), Black);
}

TEST(MenuPlace, NearTheBottomRightCornerAMenuEndsAtTheLastPixel) {
    for (const Menu& menu : Menus) {
        // The menus are asked for at (600, 440) and (639, 479). Even the smallest, 110 wide and 50
        // high, would reach 710 and 490 from the first point, so every menu has to shift both
        // ways.
        for (uint16_t at : {uint16_t{600}, uint16_t{639}}) {
            Pixels face = OpenFace(menu, at, static_cast<uint16_t>(at - 160));
            // The shifted corner depends on the menu's size alone, not on the point asked for: the
            // wall menu lands at (529, 409) both times.
            const long x = 639 - menu.w, y = 479 - menu.h;
            EXPECT_EQ(At(face, x, y), White) << menu.name;
            EXPECT_EQ(At(face, 639, 479), DarkGray) << menu.name;
            EXPECT_EQ(At(face, x - 1, y), Black) << menu.name;
            EXPECT_EQ(At(face, x, y - 1), Black) << menu.name;
        }
        // Ending exactly at the edge is not shifted; one pixel more is.
        Pixels exact = OpenFace(menu, static_cast<uint16_t>(639 - menu.w), static_cast<uint16_t>(479 - menu.h));
        EXPECT_EQ(At(exact, 639 - menu.w, 479 - menu.h), White) << menu.name;
        // Away from the edges the corner stays where it was asked for; the largest offsets, 130
        // and 210, reach just (330, 310).
        Pixels centred = OpenFace(menu, 200, 100);
        EXPECT_EQ(At(centred, 200, 100), White) << menu.name;
        EXPECT_EQ(At(centred, 200 + menu.w, 100 + menu.h), DarkGray) << menu.name;
        EXPECT_EQ(At(centred, 201 + menu.w, 100 + menu.h), Black) << menu.name;
    }
}

// The pixels by which `hatched` differs from `plain` in the area (x, y, w, h) are LightGray
// and lie on the 45-degree lines of a step-3 hatch of that area; there are some.
void ExpectHatch(const Pixels& plain, const Pixels& hatched, long x, long y, long w, long h, const char* what) {
    // Strays are differences of another colour or off the lines. Counting them apart from the
    // hatch pixels catches a hatch that starts at the wrong place, not merely one that is absent.
    int found = 0, stray = 0;
    // The diagonals are counted from two starting points: up to d from the area's top left corner,
    // beyond it from d itself.
    const long d = w - h;
    for (long py = y; py <= y + h; ++py)
        for (long px = x; px <= x + w; ++px) {
            // The hatch has the colour of the face, so it shows just where it cuts an icon or a
            // label. Equal pixels therefore prove nothing and are passed over.
            if (At(plain, px, py) == At(hatched, px, py)) continue;
            long k = (px - x) - (py - y);
            // For a 100 x 20 area d is 80, so diagonal 78 is a line and the next one is 83, not
            // 81. Adding 3 brings the remainder of a negative k, found near the left edge of the
            // lower rows, into 0 to 2.
            bool onLine = k <= d ? ((k % 3) + 3) % 3 == 0 : (k - d) % 3 == 0;
            if (At(hatched, px, py) == LightGray && onLine) ++found;
            else ++stray;
        }
    EXPECT_GT(found, 10) << what;
    EXPECT_EQ(stray, 0) << what;
}

TEST(MenuHatch, WithoutARoomTheMainMenuHatchesSaveSaveAsAndPrint) {
    const Menu& main = Named("main");
    Pixels plain = OpenFace(main, 489, 349, 0, WallTop, true);
    Pixels hatched = OpenFace(main, 489, 349, 0, WallTop, false);
    // The menu was asked for at row 349 but is shifted up to 479 - 165 = 314, and the areas below
    // count from there.
    const long x = 489, y = 314;
    // Each row is hatched as an area of its own, so the lines start afresh at every top.
    for (long top : {50, 70, 90}) ExpectHatch(plain, hatched, x + 5, y + top, 100, 20, "main");
    // Unlike ExpectHatch, this takes two corners: 110 is the end of the last row, 90 + 20.
    EXPECT_EQ(DifferencesOutside(plain, hatched, x + 5, y + 50, x + 105, y + 110), 0);

    // Only "Uložit" waits for a name.
    {
        // OpenFace sets both room flags alike, so a room without a name has to be prepared by
        // hand.
        HeadlessSession session("move 5 5");
        MakeDesign();
        TheDesign.room.DesignNamed = false;
        EXPECT_TRUE(StillOpen([] { MainMenu(489, 349); }));
        ExpectHatch(plain, CopyScreen(), x + 5, y + 50, 100, 20, "unnamed");
        // The box ends at 70, so a hatch on "Uložit jako" or "Tisknout" would count as a
        // difference.
        EXPECT_EQ(DifferencesOutside(plain, CopyScreen(), x + 5, y + 50, x + 105, y + 70), 0);
    }
}

// State 20 is a locked piece, 10 a lifted one and 30 both. Locking hatches the row at 45 and adds
// one mark; lifting adds the other.
TEST(MenuHatch, ALockedPieceCannotBeLiftedAndIsMarkedWithAStar) {
    const Menu& menu = Named("furniture");
    const long x = 100, y = 100;
    Pixels free = OpenFace(menu, x, y, 0);
    Pixels locked = OpenFace(menu, x, y, 20);
    ExpectHatch(free, locked, x + 5, y + 45, 100, 20, "Zvednout");

    // The marks follow the number in LightCyan.
    SetTextStyle(SmallFont, HorizDir, 4);
    // TextWidth measures in the current font, so the menu's font must be set before this line. The
    // text starts 10 pixels inside the menu.
    const long marks = x + 10 + TextWidth("Objekt: "_cp) + TextWidth("1");
    // Gives the rightmost LightCyan column after the number, or 0 if there is none. No real column
    // can be 0, as the search starts beyond x + 10.
    auto cyanAfterNumber = [&](const Pixels& p) {
        long right = 0;
        for (long py = y + 129; py <= y + 143; ++py)
            for (long px = marks; px < x + 108; ++px)
                if (At(p, px, py) == LightCyan) right = std::max(right, px);
        return right;
    };
    EXPECT_EQ(cyanAfterNumber(free), 0);
    long star = cyanAfterNumber(locked);
    EXPECT_GT(star, 0);
    long plus = cyanAfterNumber(OpenFace(menu, x, y, 10));
    EXPECT_GT(plus, 0);
    // With both marks the text must reach further right than with either one alone, which shows
    // that neither replaces the other.
    EXPECT_GT(cyanAfterNumber(OpenFace(menu, x, y, 30)), std::max(star, plus)) << "both marks";
}

// The face with the piece inside the room serves as the plain one, and the same menu is then
// opened with the piece moved.
TEST(MenuHatch, APieceOutsideTheRoomCannotBeLocked) {
    const Menu& menu = Named("furniture");
    Pixels inside = OpenFace(menu, 300, 100);
    HeadlessSession session("move 5 5");
    MakeDesign();
    // The corner (20, 20) lies left of the room's edge at 106 and above the one at 69.
    TheDesign.furniture[1].Left = 20;
    TheDesign.furniture[1].Top = 20;
    EXPECT_TRUE(StillOpen([] { FurnitureMenu(300, 100, 1); }));
    ExpectHatch(inside, CopyScreen(), 305, 185, 100, 20, "Zamknout");
    EXPECT_EQ(DifferencesOutside(inside, CopyScreen(), 305, 185, 405, 205), 0);
}

// Each state serves as the plain face for the other, because the rows hatched in one are clear in
// the other.
TEST(MenuHatch, TheDoorMenuHatchesTheOpeningRowsTogetherOrTheClosingRow) {
    const Menu& menu = Named("door");
    const long x = 100, y = 100;
    Pixels closed = OpenFace(menu, x, y, 0, WallTop);
    Pixels open = OpenFace(menu, x, y, 0, 10 + WallTop);
    // One area 40 high covers both opening rows. Hatching them separately would fail: the second
    // would start 20 pixels lower, and as 20 is no multiple of 3 its lines would miss the expected
    // ones.
    ExpectHatch(closed, open, x + 5, y + 5, 120, 40, "open door");
    ExpectHatch(open, closed, x + 5, y + 45, 120, 40, "closed door");
    EXPECT_EQ(DifferencesOutside(open, closed, x + 5, y + 5, x + 125, y + 85), 0);
}

TEST(MenuInfo, DoorsShowTheirWidthAlongTheWall) {
    // The door of MakeDesign is 90 wide along a top wall and 120 across it.
    const Menu& menu = Named("door");
    const long x = 100, y = 100;
    // Opens the door menu with the given state and size and returns the strip holding the width,
    // 121 pixels by 18, so that equal texts give equal strips.
    auto widthRow = [&](uint8_t state, uint16_t w, uint16_t h) {
        HeadlessSession session("move 5 5");
        MakeDesign(0, state);
        TheDesign.doors[1].WidthCm = w;
        TheDesign.doors[1].HeightCm = h;
        EXPECT_TRUE(StillOpen([&] { menu.open(x, y); }));
        Pixels row;
        for (long py = y + 123; py <= y + 140; ++py)
            for (long px = x + 5; px <= x + 125; ++px) row.push_back(static_cast<uint8_t>(GetPixel(px, py)));
        return row;
    };
    Pixels top = widthRow(WallTop, 90, 120);
    EXPECT_EQ(widthRow(WallBottom, 90, 120), top);
    // On a side wall the height runs along the wall, so 120 x 90 must show the same 90 as the top
    // door.
    EXPECT_EQ(widthRow(WallLeft, 120, 90), top);
    EXPECT_EQ(widthRow(WallRight, 120, 90), top);
    EXPECT_EQ(widthRow(10 + WallTop, 90, 120), top) << "open doors too";
    EXPECT_EQ(widthRow(20 + WallBottom, 90, 120), top);
    // Swapping the sizes must change the strip; without this check the equalities above would also
    // hold for a strip without any width in it.
    EXPECT_NE(widthRow(WallTop, 120, 90), top);
}

TEST(MenuFurniture, TheMenuWaitsUntilTheOpeningClickIsReleased) {
    // Pictures kept by an earlier run are removed, so that the checks below cannot read them by
    // mistake.
    std::filesystem::remove_all(SnapDir());
    HeadlessSession session("pace 50\nmove 150 150\ndown right", SnapOptions());
    MakeDesign();
    // Lets the queued move and press arrive before the press is taken from the count.
    Delay(120);
    PressCount(RightButton);  // the event loop took this press
    PaintPattern();
    Pixels before = CopyScreen();
    // The first picture is taken with the button still down, the second after its release. The
    // closing right click outside the menu lets FurnitureMenu return.
    session.Queue("pace 50\nwait 300\nsnap held\nup right\nsnap released\n" + Click("right", 10, 10) + "\nwait 300");
    EXPECT_EQ(int(FurnitureMenu(150, 150, 1)), 0);
    // While the button is held the screen must be untouched, not even partly covered by the menu.
    EXPECT_TRUE(ReadSnap("held") == before);
    EXPECT_EQ(At(ReadSnap("released"), 150, 150), White);
}

TEST(MenuFurniture, ALongNameStaysInsideTheMenu) {
    HeadlessSession session("move 5 5");
    MakeDesign();
    TheDesign.furniture[1].Name.Set("Knihovna se šuplíky 2"_cp);
    PaintPattern();
    Pixels before = CopyScreen();
    EXPECT_TRUE(StillOpen([] { FurnitureMenu(300, 100, 1); }));
    // The menu at (300, 100) ends at (410, 310), so a name running past its right edge would
    // change pixels outside the box.
    EXPECT_EQ(DifferencesOutside(before, CopyScreen(), 300, 100, 410, 310), 0);
    bool cyanName = false;
    // Searches the name's line within the face. Together with the check above it rules out keeping
    // the menu clean by leaving a long name out.
    for (long px = 310; px < 408; ++px)
        for (long py = 259; py < 272; ++py) cyanName |= GetPixel(px, py) == LightCyan;
    EXPECT_TRUE(cyanName) << "what fits is shown";
}

TEST(MenuClose, TheScreenUnderTheMenuComesBackExactly) {
    for (const Menu& menu : Menus) {
        // The first click, 15 below the menu's top, chooses the first item, which starts at 5 and
        // is available in all six menus. The other two fall outside and close without a choice.
        for (const std::string& script : {Click("left", 150, 115), Click("left", 10, 10), Click("right", 10, 10)}) {
            HeadlessSession session(Input(script));
            MakeDesign();
            TheDesign.furniture[1].Name.Set("Knihovna se šuplíky 2"_cp);
            // On a plain background a strip restored at the wrong place could go unnoticed; the
            // pattern makes it show.
            PaintPattern();
            Pixels before = CopyScreen();
            EXPECT_FALSE(StillOpen([&] { menu.open(100, 100); })) << menu.name << " " << script;
            EXPECT_TRUE(CopyScreen() == before) << menu.name << " " << script;
        }
    }
}

// Four scripts rest the pointer on an available row: row 135 is the wall menu's second item, and
// 230 is "Konec" in the main menu, which spans 215 to 235. The other two keep it away from the
// menu.
TEST(MenuPictures, EachMenuAsKept) {
    struct Case {
        const char* menu;
        const char* file;
        uint8_t pieceState, doorState;
        bool room;
        const char* script;
    } cases[] = {
        {"wall", "menu-wall", 0, WallTop, true, "move 150 135"},
        {"floor", "menu-floor", 0, WallTop, true, "move 5 5"},
        {"furniture", "menu-furniture-locked", 20, WallTop, true, "move 150 115"},
        {"door", "menu-door-open", 0, 10 + WallTop, true, "move 150 155"},
        {"window", "menu-window", 0, WallLeft, true, "move 5 5"},
        {"main", "menu-main-no-room", 0, WallTop, false, "move 150 230"},
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.script);
        MakeDesign(c.pieceState, c.doorState);
        // Replaces the WallTop that MakeDesign gives the window, so the kept window picture shows
        // one on the left wall.
        TheDesign.windows[1].StateCode = WallLeft;
        TheDesign.room.RoomExists = c.room;
        TheDesign.room.DesignNamed = c.room;
        PaintPattern();
        EXPECT_TRUE(StillOpen([&] { Named(c.menu).open(100, 100); }));
        EXPECT_TRUE(MatchesReference(std::string("editor/") + c.file));
    }
}

}  // namespace
}  // namespace zar
