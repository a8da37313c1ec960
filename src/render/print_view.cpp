/*
 * Clears the screen and paints the design as white outlines on black, room first and caption last.
 * It reads the global design and the screen extents, and its loops run from 1 to the count
 * inclusive.
 */
#include "render/print_view.h"

#include <cstdint>

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "model/design.h"
#include "model/placement.h"
#include "render/plan.h"

namespace zar {

void DrawPrintView() {
    ClearDevice();
    FilledBox(0, 0, Extents.MaxX, Extents.MaxY, Black);
    SetColor(White);
    DrawRoom(false);

    // Pieces on or beyond the walls are left out of the picture.
    SetColor(White);
    for (int k = 1; k <= TheDesign.furniture.count; ++k)
        if (PieceInsideRoom(k)) DrawFurniture(k);
    for (int k = 1; k <= TheDesign.windows.count; ++k) DrawWindow(k, White, Black);
    for (int k = 1; k <= TheDesign.doors.count; ++k) {
        DrawDoor(k, White, Black);
        // Only 1 and 2 go on to DrawDoorSwing, because its mode 0 draws both swings instead of
        // none.
        const uint8_t swing = SwingState(TheDesign.doors[k].StateCode);
        if (swing == 1 || swing == 2) {
            SetColor(White);
            DrawDoorSwing(k, swing);
        }
    }

    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(White);
    // With MaxX 639 the caption starts at x = (639 - 198) / 2 = 220.
    MoveTo((Extents.MaxX - 198) / 2, Extents.MaxY - 20);
    OutText("Návrh vytvořen programem ZAR 1.40"_cp);
}

}  // namespace zar
