/*
 * Runs the main menu and passes the choice to the matching command, and ends the program when the
 * user confirms quitting. The commands return here when done, except a confirmed quit, which
 * closes the graphics and exits.
 */
#include "editor/main_menu_commands.h"

#include <cstdio>
#include <string>

#include "editor/file_commands.h"
#include "editor/menus.h"
#include "editor/new_room.h"
#include "editor/print_command.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "platform/backend.h"
#include "platform/close_request.h"
#include "platform/graph_init.h"
#include "render/icons.h"
#include "render/toolbar.h"
#include "ui/boxes.h"

namespace zar {

void MainMenuCommand() {
    DrawIcon(Toolbar().MenuIconX, Toolbar().MenuIconY, IconMenuActive);
    // The menu is placed 120 pixels left of the icon and 100 above it. The icon stays in its
    // active look on return; the event loop draws the normal one again.
    switch (MainMenu(static_cast<uint16_t>(Toolbar().MenuIconX - 120), static_cast<uint16_t>(Toolbar().MenuIconY - 100))) {
        case MainChoice::NewRoom: NewRoom(); break;
        case MainChoice::Open: OpenCommand(); break;
        case MainChoice::Save: SaveCommand(); break;
        case MainChoice::SaveAs: SaveAsCommand(); break;
        case MainChoice::Print: PrintCommand(); break;
        case MainChoice::Quit: QuitCommand(); break;
        case MainChoice::Nothing:
        case MainChoice::None: break;
    }
}

std::string VersionLine() { return std::string("Zar v") + "1.40" + " (b" + std::to_string(116) + ")"; }

void QuitCommand() {
    // The quit question has always carried this spelling of its title.
    if (!YesNoBox("Potvzení"_cp, "Opravdu chcete skončit ?"_cp)) {
        // The question answers a close request made while it stood open as well.
        ClearCloseRequest();
        return;
    }
    // Graphics mode is left first, so that the closing lines are written to the ordinary text
    // output.
    CloseGraph();
    std::puts(VersionLine().c_str());
    std::puts("ZAR - navrh rozmisteni nabytku v mistnosti");
    ExitProgram(0);
}

}  // namespace zar
