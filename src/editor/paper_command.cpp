/*
 * Exports the plan through two functions registered at run time, so the command itself needs no
 * drawing code: it checks the scale, settles the name, asks about overwriting, writes and reports.
 */
#include "editor/paper_command.h"

#include "editor/confirm_mode.h"
#include "editor/file_commands.h"
#include "files/file_names.h"
#include "gfx/cp852.h"
#include "model/design.h"
#include "ui/boxes.h"

namespace zar {
namespace {

// Both pointers start null, which makes PaperCommand return silently until an export is
// registered.
PaperExport Registered;

}  // namespace

void RegisterPaperExport(PaperExport paper) { Registered = paper; }

void PaperCommand() {
    if (!Registered.fittingScale || !Registered.write) return;
    const Room& room = TheDesign.room;
    // Used here only for the refusal and the final message; write receives just the file name.
    const int scale = Registered.fittingScale();
    if (scale == 0) {
        MessageBox("Chyba"_cp, "Plán se na papír A4 nevejde ani v měřítku 1:200."_cp);
        return;
    }
    // A design without a name goes on paper as "x", as its picture does.
    const std::string baseName = room.DesignNamed ? room.DesignFileName : "x";
    // The "x" stays local, so the design remains unnamed.
    const std::string fileName = NameInDirectory(baseName, PdfExtension);
    if (OverwriteRefused(fileName)) return;
    if (const FileError error = Registered.write(fileName); error != FileError::None) {
        MessageBox("Chyba"_cp, PictureFileMessage(error));
        return;
    }
    if (ConfirmMode)
        MessageBox("Informace"_cp, std::string("Plán 1:"_cp) + std::to_string(scale) +
                                       std::string(" byl uložen jako "_cp) + Utf8ToCp852Shown(fileName));
}

}  // namespace zar
