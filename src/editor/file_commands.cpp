// Open, Save and Save as: the main menu commands that read and write design files.
#include "editor/file_commands.h"

#include <string>

#include "editor/confirm_mode.h"
#include "editor/new_room.h"
#include "editor/unsaved_work.h"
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

// Shows the box itself, so a caller that gets true has only to return. Both save commands call it
// before they look at a name or a file.
bool RoomMissing() {
    if (TheDesign.room.RoomExists) return false;
    MessageBox("Chyba"_cp, "Není zadána žádná místnost."_cp);
    return true;
}

// The result is false whatever the error, so SaveDesign and LoadDesign can show the box and report
// the failure in one return; OpenDesign ignores the value.
bool Refused(FileError error) {
    MessageBox("Chyba"_cp, DesignFileMessage(error));
    return false;
}

}  // namespace

// The file is looked for first, so a name not yet on disk gives false without a question.
bool OverwriteRefused(const std::string& fileName) {
    return FileExists(fileName) && !YesNoBox("Potvrzení"_cp, "Soubor s tímto jménem již existuje. Má se přepsat ?"_cp);
}

// None and ChangedOnDisk leave the switch and give an empty text. There is no default branch, so a
// compiler can warn when a new FileError value has no case here.
std::string_view DesignFileMessage(FileError error) {
    switch (error) {
        case FileError::None: break;
        case FileError::CannotOpen: return "Soubor s návrhem nelze otevřít."_cp;
        case FileError::Unreadable: return "Nelze číst ze vstupního souboru !"_cp;
        case FileError::BadVersion: return "Chybná verze souboru !"_cp;
        case FileError::Damaged: return "Soubor s návrhem je poškozen."_cp;
        case FileError::CannotCreate: return "Soubor nelze uložit."_cp;
        // The old file, if any, is as it was: nothing says it was touched.
        case FileError::Incomplete: return "Zápis se nezdařil, soubor nebyl uložen."_cp;
        case FileError::NoSpace: return "Na disku není dost místa, soubor nebyl uložen."_cp;
        case FileError::PartlyWritten: return "Soubor se nepodařilo celý zapsat, je poškozen."_cp;
        case FileError::ChangedOnDisk: break;  // a question, never a failure
    }
    return {};
}

std::string_view PictureFileMessage(FileError error) {
    switch (error) {
        case FileError::NoSpace:
        case FileError::PartlyWritten: return DesignFileMessage(error);
        default: return "Soubor nelze uložit."_cp;
    }
}

// Two separate guards stand before the write: askBeforeOverwrite asks about an existing file of
// that name, known only about one that has changed since. SaveAsCommand uses the first,
// SaveCommand the second.
bool SaveDesign(std::string_view baseName, bool askBeforeOverwrite, const FileStamp* known, FileStamp* written) {
    if (askBeforeOverwrite && OverwriteRefused(DesignFileName(baseName))) return false;
    FileStamp stamp;
    FileError error = WriteDesignFileOver(baseName, known, stamp);
    if (error == FileError::ChangedOnDisk) {
        if (!YesNoBox("Potvrzení"_cp, "Soubor na disku se mezitím změnil. Má se přepsat ?"_cp)) return false;
        // The user has agreed to lose the changed file, so this second write passes null to drop
        // the comparison that stopped the first one. Its own error goes through the same check
        // below.
        error = WriteDesignFileOver(baseName, nullptr, stamp);
    }
    if (error != FileError::None) return Refused(error);
    // Reached only after a complete write; after a refusal or a failure the caller's stamp keeps
    // its old value.
    if (written) *written = stamp;
    return true;
}

bool LoadDesign(std::string_view baseName) {
    // The file is read into a local object and TakeDesign runs only once that succeeded, which is
    // what keeps the current design whole on failure.
    DesignFileContents contents;
    if (const FileError error = ReadDesignFile(baseName, contents); error != FileError::None) return Refused(error);
    TakeDesign(contents);
    return true;
}

bool WritePicture(std::string& fileName) {
    const std::string name = PictureFileName(TheDesign.room.DesignFileName);
    if (OverwriteRefused(name)) return false;
    if (const FileError error = WritePictureFile(name); error != FileError::None) {
        MessageBox("Chyba"_cp, PictureFileMessage(error));
        return false;
    }
    // Assigned last, so a "Ne" or a failed write leaves the caller's string untouched.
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
    // Asked only when there is a room to lose and ConfirmMode is on; a "Ne" drops the contents
    // just read.
    if (TheDesign.room.RoomExists && ConfirmMode && !YesNoBox("Potvrzení"_cp, "Otevřít uloženou místnost ?"_cp))
        return;
    ShowOpenedDesign(contents, name);
}

void PutDesignOnScreen(const DesignFileContents& contents, bool named, const std::string& baseName) {
    ClearDesign();
    TakeDesign(contents);
    RedrawScreen();
    Room& room = TheDesign.room;
    room.RoomExists = true;
    room.DesignNamed = named;
    // An unnamed design gets an empty name whatever baseName holds; with DesignNamed false, the
    // next SaveCommand turns to SaveAsCommand for a name.
    room.DesignFileName = named ? baseName : std::string();
}

void ShowOpenedDesign(const DesignFileContents& contents, const std::string& baseName) {
    PutDesignOnScreen(contents, true, baseName);
    DesignOpened(contents.stamp);
}

void SaveCommand() {
    if (RoomMissing()) return;
    const Room& room = TheDesign.room;
    if (!room.DesignNamed) {
        SaveAsCommand();
        return;
    }
    // The file is the design's own, so no overwrite question is wanted unless its stamp no longer
    // matches this one.
    const FileStamp known = KnownDesignFile();
    FileStamp written;
    if (SaveDesign(room.DesignFileName, false, &known, &written)) DesignSaved(written);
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
    FileStamp written;
    // No known stamp is needed, as an existing file has already been asked about. With a design
    // named "byt" saved as "dum", a "Ne" returns here and the design is still "byt".
    if (!SaveDesign(name, true, nullptr, &written)) return;
    Room& room = TheDesign.room;
    room.DesignFileName = name;
    room.DesignNamed = true;
    DesignSaved(written);
}

}  // namespace zar
