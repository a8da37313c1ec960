#include "editor/recovery_offer.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "editor/file_commands.h"
#include "editor/unsaved_work.h"
#include "files/design_file.h"
#include "files/file_names.h"
#include "files/recovery_file.h"
#include "gfx/cp852.h"
#include "ui/boxes.h"

namespace zar {
namespace {

// A name too long for the box is cut to fit before the mark.
std::string Question(const std::string& designPath) {
    if (designPath.empty()) return std::string("Obnovit neuložený nový návrh ?"_cp);
    const std::string_view asked = "Obnovit neuložené změny návrhu "_cp, mark = " ?";
    std::string name = Utf8ToCp852Shown(std::filesystem::path(designPath).filename().string());
    const std::size_t room = BoxTextLimit - asked.size() - mark.size();
    if (name.size() > room) name = name.substr(0, room - 3) + "...";
    return std::string(asked) + name + std::string(mark);
}

// Back under its own name, in its own directory; a design whose directory is gone comes
// back as a new design in the current one, so that it can be saved anywhere.
void Restore(const RecoveredDesign& recovered) {
    std::string baseName;
    const bool named = !recovered.designPath.empty() && EnterDesignDirectory(recovered.designPath, baseName) &&
                       PlainBaseName(baseName);
    PutDesignOnScreen(recovered.contents, named, baseName);
    DesignRestored(recovered.designPath);
}

// Reads the recovery file before asking, so that a damaged one costs a box and no more.
bool Offer(const std::string& file, const std::string* designPath) {
    RecoveredDesign recovered;
    std::error_code error;
    if (ReadRecoveryFile(file, recovered) != FileError::None) {
        MessageBox("Chyba"_cp, "Neuložené změny nelze obnovit, soubor je poškozen."_cp);
        std::filesystem::remove(file, error);
        return false;
    }
    if (designPath && recovered.designPath != *designPath) return false;
    if (!YesNoBox("Potvrzení"_cp, Question(recovered.designPath))) {
        std::filesystem::remove(file, error);
        return false;
    }
    Restore(recovered);
    return true;
}

}  // namespace

bool OfferUnsavedWork(const std::string& baseName) {
    const std::string path = DesignFilePath(baseName);
    const std::string file = RecoveryFileOf(path);
    return !file.empty() && Offer(file, &path);
}

void OfferLatestUnsavedWork() {
    const std::string file = LatestRecoveryFile();
    if (!file.empty()) Offer(file, nullptr);
}

}  // namespace zar
