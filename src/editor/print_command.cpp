// "Tisknout": the print view, and on a left click or Enter the picture of it.
#include <string>

#include "editor/commands.h"
#include "editor/file_commands.h"
#include "editor/session.h"
#include "gfx/cp852.h"
#include "model/design.h"
#include "platform/close_request.h"
#include "platform/keyboard.h"
#include "render/print_view.h"
#include "render/toolbar.h"
#include "ui/boxes.h"
#include "ui/mouse.h"

namespace zar {

void PrintCommand() {
    Room& room = TheDesign.room;
    DrawPrintView();
    for (;;) {
        DelayTurn(150);
        // The window's close button leaves the view at once; the main loop asks.
        if (CloseRequested()) {
            RedrawScreen();
            return;
        }
        int key = -1;
        if (KeyPressed()) key = ReadKey();
        if (PressCount(LeftButton) > 0 || key == KeyEnter) {
            // A design without a name is exported as "x" and stays without a name.
            if (!room.DesignNamed) room.DesignFileName.assign(1, 'x');
            std::string fileName;
            bool written = WritePicture(fileName);
            if (!room.DesignNamed) room.DesignFileName.clear();
            if (written && ConfirmMode) {
                // The file's name as it stands on the disk, which may be UTF-8 from the
                // open dialog.
                MessageBox("Informace"_cp, std::string("Návrh byl uložen jako "_cp) + Utf8ToCp852Shown(fileName));
                RedrawScreen();
                return;
            }
        }
        if (PressCount(RightButton) > 0 || key == KeyEsc) {
            RedrawScreen();
            return;
        }
    }
}

}  // namespace zar
