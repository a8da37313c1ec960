#include <cstdio>

#include "editor/commands.h"
#include "model/design.h"
#include "model/new_room.h"
#include "model/scaling.h"
#include "platform/backend.h"
#include "platform/cp852.h"
#include "platform/graphics.h"
#include "render/icons.h"
#include "ui/boxes.h"
#include "ui/menus.h"

namespace zar {

void MainMenuCommand() {
    DrawIcon(Layout.MenuIconX, Layout.MenuIconY, IconMenuActive);
    switch (MainMenu(static_cast<uint16_t>(Layout.MenuIconX - 120), static_cast<uint16_t>(Layout.MenuIconY - 100))) {
        case 1: NewRoom(); break;
        case 2: OpenCommand(); break;
        case 3: SaveCommand(); break;
        case 4: SaveAsCommand(); break;
        case 5: PrintCommand(); break;
        case 6: QuitCommand(); break;
        default: break;
    }
}

void QuitCommand() {
    // The quit question has always carried this spelling of its title.
    if (!YesNoBox("Potvzení"_cp, "Opravdu chcete skončit ?"_cp)) return;
    CloseGraph();
    std::printf("Zar v%s (b%d)\n", "1.40", 116);
    std::puts("ZAR - navrh rozmisteni nabytku v mistnosti");
    ExitProgram(0);
}

}  // namespace zar
