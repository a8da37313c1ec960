// Open, Save and Save as: the main menu commands that read and write design files.
#include "editor/file_commands.h"

#include <string>

#include "editor/commands.h"
#include "editor/session.h"
#include "files/design_file.h"
#include "files/file_names.h"
#include "files/picture_file.h"
#include "gfx/cp852.h"
#include "model/design.h"
#include "render/toolbar.h"
#include "ui/boxes.h"
#include "ui/dialogs.h"
#include "ui/open_dialog.h"

namespace zar {
namespace {

bool RoomMissing() {
    if (TheDesign.room.RoomExists) return false;
    MessageBox("Chyba"_cp, "Není zadána žádná místnost."_cp);
    return true;
}

bool Refused(FileError error) {
    MessageBox("Chyba"_cp, DesignFileMessage(error));
    return false;
}

}  // namespace

bool OverwriteRefused(const std::string& fileName) {
    return FileExists(fileName) && !YesNoBox("Potvrzení"_cp, "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp);
}

std::string_view DesignFileMessage(FileError error) {
    switch (error) {
        case FileError::None: break;
        case FileError::CannotOpen: return "Soubor s návrhem nelze otevřít."_cp;
        case FileError::Unreadable: return "Nelze číst ze vstupního souboru !"_cp;
        case FileError::BadVersion: return "Chybná verze souboru !"_cp;
        case FileError::Damaged: return "Soubor s návrhem je poškozen."_cp;
        case FileError::CannotCreate: return "Soubor nelze uložit."_cp;
        case FileError::Incomplete: return "Soubor se nepodařilo celý zapsat."_cp;
    }
    return {};
}

bool SaveDesign(std::string_view baseName, bool askBeforeOverwrite) {
    if (askBeforeOverwrite && OverwriteRefused(DesignFileName(baseName))) return false;
    const FileError error = WriteDesignFile(baseName);
    return error == FileError::None || Refused(error);
}

bool LoadDesign(std::string_view baseName) {
    DesignFileContents contents;
    if (const FileError error = ReadDesignFile(baseName, contents); error != FileError::None) return Refused(error);
    TakeDesign(contents);
    return true;
}

bool WritePicture(std::string& fileName) {
    const std::string name = PictureFileName(TheDesign.room.DesignFileName);
    if (OverwriteRefused(name)) return false;
    // Every failure of the picture has the one text.
    if (WritePictureFile(name) != FileError::None) {
        MessageBox("Chyba"_cp, "Soubor nelze uložit."_cp);
        return false;
    }
    fileName = name;
    return true;
}

void OpenCommand() {
    const std::vector<std::string> names = ListDesignFiles();
    std::string name;
    if (OpenDesignDialog(names, name)) OpenDesign(name);
}

// The file is read and checked before the question, and the current design is given
// up only for one that loaded: a damaged file costs nothing.
void OpenDesign(const std::string& name) {
    DesignFileContents contents;
    if (const FileError error = ReadDesignFile(name, contents); error != FileError::None) {
        Refused(error);
        return;
    }
    if (TheDesign.room.RoomExists && ConfirmMode && !YesNoBox("Potvrzení"_cp, "Otevřít uloženou místnost ?"_cp))
        return;
    ShowOpenedDesign(contents, name);
}

void ShowOpenedDesign(const DesignFileContents& contents, const std::string& baseName) {
    ClearDesign();
    TakeDesign(contents);
    RedrawScreen();
    Room& room = TheDesign.room;
    room.RoomExists = true;
    room.DesignFileName = baseName;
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
    if (!SaveDesign(name, true)) return;
    Room& room = TheDesign.room;
    room.DesignFileName = name;
    room.DesignNamed = true;
}

}  // namespace zar
