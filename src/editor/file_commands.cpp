// Open, Save and Save as: the main menu commands that read and write design files.
#include <string>

#include "editor/commands.h"
#include "files/design_file.h"
#include "files/open_dialog.h"
#include "model/design.h"
#include "model/session.h"
#include "platform/cp852.h"
#include "render/toolbar.h"
#include "ui/boxes.h"
#include "ui/dialogs.h"

namespace zar {
namespace {

bool RoomMissing() {
    if (TheDesign.room.RoomExists) return false;
    MessageBox("Chyba"_cp, "Není zadána žádná místnost."_cp);
    return true;
}

}  // namespace

// The chosen file is read and checked before the question, and the current design is
// given up only for one that loaded: a damaged file costs nothing.
void OpenCommand() {
    std::string name;
    if (!OpenDesignDialog(name)) return;
    DesignFileContents contents;
    if (!ReadDesignFile(name, contents)) return;
    Room& room = TheDesign.room;
    if (room.RoomExists && ConfirmMode && !YesNoBox("Potvrzení"_cp, "Otevřít uloženou místnost ?"_cp)) return;
    ClearDesign();
    TakeDesign(contents);
    RedrawScreen();
    room.RoomExists = true;
    room.DesignFileName = name;
    room.DesignNamed = true;
}

void SaveCommand() {
    if (RoomMissing()) return;
    const Room& room = TheDesign.room;
    if (room.DesignNamed) SaveDesign(room.DesignFileName, false);
    else SaveAsCommand();
}

// The name is taken over only once a file was written under it, so a later "Uložit"
// never writes silently over a file the user chose to keep.
void SaveAsCommand() {
    if (RoomMissing()) return;
    std::string name;
    if (!SaveNameDialog(name)) return;
    if (name.empty()) {
        MessageBox("Chyba"_cp, "Jméno souboru nesmí být prázdné."_cp);
        return;
    }
    if (!TrySaveDesign(name, true)) return;
    Room& room = TheDesign.room;
    room.DesignFileName = name;
    room.DesignNamed = true;
}

}  // namespace zar
