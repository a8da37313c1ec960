// Where every row of the pop-up menus puts its icon, its label and, in the main menu, the
// underline of its Alt letter: each is compared with the same thing drawn alone at its
// place on a grey face.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/menus.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "menu_fixture.h"
#include "model/design.h"
#include "render/icons.h"
#include "script/headless_session.h"
#include "ui/modal_fixture.h"
#include "ui/widgets.h"

namespace zar {
namespace {

using namespace test;

// Each menu here opens with its corner at this point, and the offsets in Row count from it: an
// iconX of 10 means screen column 110.
constexpr long MenuX = 100, MenuY = 100;

// The icon offsets give the top left pixel of a 16 x 16 picture, the label offsets the point
// handed to OutTextXY.
struct Row {
    int icon;
    long iconX, iconY;
    std::string_view label;
    long labelX, labelY;
    // Both ends are inclusive: for "Nový", 34 to 40 at 20 means screen columns 134 to 140 on row
    // 120.
    long underX1 = 0, underX2 = 0, underY = 0;  // none when underX2 is 0
};

// One menu in one state of the design. w is the offset of the menu's right edge and sets how far
// the label check reaches.
struct Case {
    const char* what;
    std::function<int()> open;
    long w;
    uint8_t pieceState, doorState;
    std::vector<Row> rows;  // the available rows only: hatching cuts the others
};


// The label alone, as the menu's font draws it, on a plain face.
Pixels LabelAlone(const Row& row) {
    // The whole screen is repainted, so no earlier label is left behind and one session serves all
    // the rows of a case.
    FilledBox(0, 0, 639, 479, LightGray);
    SetColor(Black);
    SetTextStyle(SmallFont, HorizDir, 4);
    // The label goes to its real screen position, so this copy and the menu's can be compared at
    // the same coordinates.
    OutTextXY(MenuX + row.labelX, MenuY + row.labelY, row.label);
    return CopyScreen();
}

// The menu is copied once per case while it is open; its rows are then checked against that copy,
// which the later drawing of single labels cannot touch.
TEST(MenuLayout, IconsLabelsAndUnderlinesSitAtTheirPlaces) {
    // A closed door has no row at 47 here because "Zavřít" is hatched then. The lifted and locked
    // cases list just the row whose icon and label change with the state.
    const Case cases[] = {
        {"wall", [] { return int(WallMenu(MenuX, MenuY)); }, 110, 0, WallTop,
         {{IconDoor, 10, 7, "Nové dveře"_cp, 35, 7},
          {IconWindow, 10, 28, "Nové okno"_cp, 35, 27},
          {IconCancel, 10, 46, "Nic"_cp, 35, 47}}},
        {"floor", [] { return int(FloorMenu(MenuX, MenuY)); }, 110, 0, WallTop,
         {{IconNewFurniture, 10, 6, "Nový objekt"_cp, 35, 7}, {IconCancel, 10, 27, "Nic"_cp, 35, 27}}},
        {"furniture placed", [] { return int(FurnitureMenu(MenuX, MenuY, 1)); }, 110, 0, WallTop,
         {{IconCopy, 10, 6, "Kopírovat"_cp, 35, 7},
          {IconRename, 10, 27, "Pojmenovat"_cp, 35, 27},
          {IconLift, 10, 48, "Zvednout"_cp, 35, 47},
          {IconDelete, 10, 67, "Smazat"_cp, 35, 67},
          {IconLock, 10, 87, "Zamknout"_cp, 35, 87},
          {IconCancel, 10, 107, "Nic"_cp, 35, 107}}},
        {"furniture lifted", [] { return int(FurnitureMenu(MenuX, MenuY, 1)); }, 110, 10, WallTop,
         {{IconPutDown, 10, 48, "Položit"_cp, 35, 47}}},
        {"furniture locked", [] { return int(FurnitureMenu(MenuX, MenuY, 1)); }, 110, 20, WallTop,
         {{IconUnlock, 10, 87, "Odemknout"_cp, 35, 87}}},
        {"door closed on the top wall", [] { return int(DoorMenu(MenuX, MenuY, 1)); }, 130, 0, WallTop,
         {{IconDoorOpenFirst, 10, 6, "Otevři doleva"_cp, 35, 7},
          {IconDoorOpenSecond, 10, 28, "Otevři doprava"_cp, 35, 27},
          {IconDelete, 10, 67, "Smazat"_cp, 35, 67},
          {IconCancel, 10, 87, "Nic"_cp, 35, 87}}},
        {"door closed on the left wall", [] { return int(DoorMenu(MenuX, MenuY, 1)); }, 130, 0, WallLeft,
         {{IconDoorOpenFirst, 10, 6, "Otevřít nahoru"_cp, 35, 7},
          {IconDoorOpenSecond, 10, 28, "Otevřít dolů"_cp, 35, 27}}},
        {"door open", [] { return int(DoorMenu(MenuX, MenuY, 1)); }, 130, 0, 10 + WallRight,
         {{IconDoor, 10, 46, "Zavřít"_cp, 35, 47}}},
        {"window", [] { return int(WindowMenu(MenuX, MenuY, 1)); }, 130, 0, WallTop,
         {{IconDelete, 10, 7, "Smazat"_cp, 35, 7}, {IconCancel, 10, 27, "Nic"_cp, 35, 27}}},
        {"main", [] { return int(MainMenu(MenuX, MenuY)); }, 110, 0, WallTop,
         {{IconNewRoom, 10, 7, "Nový"_cp, 35, 7, 34, 40, 20},
          {IconOpen, 12, 31, "Otevřít"_cp, 35, 32, 34, 40, 45},
          {IconSave, 12, 51, "Uložit"_cp, 35, 52, 34, 40, 65},
          {IconSave, 12, 71, "Uložit jako"_cp, 35, 72, 73, 78, 86},
          {IconPrint, 12, 91, "Tisknout"_cp, 35, 92, 35, 40, 105},
          {IconQuit, 12, 117, "Konec"_cp, 35, 117, 34, 40, 130},
          {IconCancel, 13, 142, "Nic"_cp, 35, 142}}},
    };
    for (const Case& c : cases) {
        // Declared outside the block so that the copy outlives the session that drew it.
        Pixels menu;
        {
            // The pointer is sent to (5, 5), away from the menu, so that it does not cover any
            // pixel that is compared.
            HeadlessSession session("move 5 5");
            MakeDesign(c.pieceState, c.doorState);
            EXPECT_TRUE(StillOpen(c.open)) << c.what;
            menu = CopyScreen();
        }
        HeadlessSession session;
        for (const Row& row : c.rows) {
            const std::string what = std::string(c.what) + " " + Cp852ToUtf8(row.label);
            const Icon& icon = IconTable[static_cast<std::size_t>(row.icon)];
            int iconMisses = 0;
            for (long col = 0; col < 16; ++col)
                for (long r = 0; r < 16; ++r) {
                    // Icons are stored column by column: column 2, row 3 is element 2 * 16 + 3 =
                    // 35. Reading them by rows would transpose the picture.
                    uint8_t want = icon[static_cast<std::size_t>(col * 16 + r)];
                    long px = MenuX + row.iconX + col, py = MenuY + row.iconY + r;
                    // A transparent pixel must show the grey face through it, so it is compared
                    // with LightGray and not skipped.
                    iconMisses += At(menu, px, py) != (want == Transparent ? int{LightGray} : int{want});
                }
            // Misses are counted first so that a shifted icon gives one failure instead of up to
            // 256.
            EXPECT_EQ(iconMisses, 0) << what;

            // The label's band, from its left edge to the face's inner right edge, holds the
            // label and nothing else; the underline row is looked at on its own.
            Pixels alone = LabelAlone(row);
            int labelMisses = 0;
            // The band is 13 rows high and starts at offset 30, to the right of the icons: the
            // rightmost icon begins at 13 and ends at 28. For a width of 110 it runs to offset
            // 104.
            for (long py = MenuY + row.labelY - 1; py <= MenuY + row.labelY + 11; ++py)
                for (long px = MenuX + 30; px <= MenuX + c.w - 6; ++px)
                    if (row.underX2 == 0 || py != MenuY + row.underY) labelMisses += At(menu, px, py) != At(alone, px, py);
            EXPECT_EQ(labelMisses, 0) << what;

            if (row.underX2 != 0) {
                const long uy = MenuY + row.underY;
                for (long px = MenuX + row.underX1; px <= MenuX + row.underX2; ++px)
                    EXPECT_EQ(At(menu, px, uy), Black) << what << " underline at " << px - MenuX;
                // The pixels just beyond both ends must be face, which fixes the length as well as
                // the place: for "Uložit jako", 73 to 78 is black while 72 and 79 are grey.
                EXPECT_EQ(At(menu, MenuX + row.underX1 - 1, uy), LightGray) << what;
                EXPECT_EQ(At(menu, MenuX + row.underX2 + 1, uy), LightGray) << what;
            }
        }
    }
}

}  // namespace
}  // namespace zar
