/*
 * Shows the plan in white on black and exports that screen as a picture. PrintCommand draws the
 * view first, since WritePicture takes what is on the screen, then polls keyboard and mouse until
 * the user leaves. Both ways out redraw the normal screen.
 */
#include "files/print_view.h"

#include <cstdint>
#include <string>

#include "editor/commands.h"
#include "files/picture_export.h"
#include "model/design.h"
#include "model/placement.h"
#include "model/scaling.h"
#include "model/session.h"
#include "platform/cp852.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "render/plan.h"
#include "render/toolbar.h"
#include "ui/boxes.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace zar {

void DrawPrintView() {
    ClearDevice();
    FilledBox(0, 0, Layout.MaxX, Layout.MaxY, Black);
    SetColor(White);
    DrawRoom(false);

    // Pieces on or beyond the walls are left out of the picture.
    SetColor(White);
    for (int k = 1; k <= TheDesign.furniture.count; ++k)
        if (PieceInsideRoom(k)) DrawFurniture(k);
    for (int k = 1; k <= TheDesign.windows.count; ++k) DrawWindow(k, White, Black);
    for (int k = 1; k <= TheDesign.doors.count; ++k) {
        DrawDoor(k, White, Black);
        PlanItem& door = TheDesign.doors[k];
        // Read before the state code is overwritten below; DrawDoorSwing gets it as an argument.
        uint8_t swing = SwingState(door.StateCode);
        if (swing == 1 || swing == 2) {
            door.StateCode = WallSide(door.StateCode);
            SetColor(White);
            DrawDoorSwing(k, swing);
        }
    }

    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(White);
    MoveTo((Layout.MaxX - 198) / 2, Layout.MaxY - 20);
    OutText("Návrh vytvořen programem ZAR 1.40"_cp);
}

void PrintCommand() {
    Room& room = TheDesign.room;
    DrawPrintView();
    for (;;) {
        Delay(150);
        // With no key waiting, -1 matches neither 13 nor 27.
        int key = -1;
        if (KeyPressed()) key = ReadKey();
        if (PressCount(LeftButton) > 0 || key == 13) {
            // A design without a name is exported as "x" and stays without a name.
            if (!room.DesignNamed) room.DesignFileName.assign(1, 'x');
            // A copy, because the placeholder name is cleared before the message below uses it.
            const std::string baseName = room.DesignFileName;
            bool written = WritePicture();
            if (!room.DesignNamed) room.DesignFileName.clear();
            // The box comes after the export, so it is not in the picture. Without a written file,
            // or with ConfirmMode off, the view stays up and the loop goes on until the right
            // button or key 27.
            if (written && ConfirmMode) {
                MessageBox("Informace"_cp, std::string("Návrh byl uložen jako "_cp) + baseName + ".PCX");
                RedrawScreen();
                return;
            }
        }
        if (PressCount(RightButton) > 0 || key == 27) {
            RedrawScreen();
            return;
        }
    }
}

}  // namespace zar
