#include "editor/unsaved_work.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "files/design_file.h"
#include "gfx/cp852.h"
#include "model/design.h"
#include "platform/backend.h"

namespace zar {
namespace {

using Bytes = std::vector<uint8_t>;

struct Work {
    // The design the rest is about: its name, and its file's full path (both empty while
    // it has no name; a named design's name never is).
    std::string baseName, path;
    Bytes seen;  // the design after the last turn; empty while there is no room
    Bytes saved;  // the design as last opened or saved; empty while that is not known
    FileStamp file;  // its file then
    std::string title;  // as last shown
};

Work work;

bool Named() { return !work.baseName.empty(); }

Bytes DesignNow() { return TheDesign.room.RoomExists ? DesignFileBytes() : Bytes{}; }

// A design under another name (a new room, a name given) has nothing saved yet.
void FollowName() {
    const Room& room = TheDesign.room;
    const std::string_view name = room.DesignNamed ? std::string_view(room.DesignFileName) : std::string_view();
    if (name == work.baseName) return;
    work.baseName = name;
    work.path = Named() ? DesignFilePath(work.baseName) : std::string();
    work.saved.clear();
    work.file = {};
}

bool SavedDesign(const Bytes& design) { return Named() && !work.saved.empty() && design == work.saved; }

// The named design differs from its file as last opened or saved.
bool UnsavedChanges() { return Named() && !SavedDesign(work.seen); }

// What the design's file holds, as the editor would hold it once opened.
bool FileDesign(Bytes& out) {
    DesignFileContents contents;
    if (ReadDesignFile(work.baseName, contents) != FileError::None) return false;
    const Design shown = TheDesign;
    TakeDesign(contents);
    TheDesign.room.RoomExists = true;
    out = DesignFileBytes();
    TheDesign = shown;
    return true;
}

void ShowTitle() {
    std::string title = WindowTitle();
    if (title == work.title) return;
    work.title = title;
    SetTitle(title);
}

}  // namespace

void DesignOpened(const FileStamp& file) {
    FollowName();
    work.seen = work.saved = DesignNow();
    work.file = file;
}

void DesignSaved(const FileStamp& file) {
    const std::string before = work.path;
    DesignOpened(file);
    // Under a new name the work kept under the old one is saved too.
    if (before != work.path) RemoveRecoveryFile(before);
    RemoveRecoveryFile(work.path);
}

void DesignRestored(const std::string& recoveredFrom) {
    FollowName();
    work.seen = DesignNow();
    work.file = Named() ? StampOf(work.path) : FileStamp{};
    if (!Named() || !FileDesign(work.saved)) work.saved.clear();
    // The design may have come back under another name (its folder gone, its file's
    // name in another case): the work moves to the recovery file of that one.
    if (recoveredFrom == work.path) HoldRecoveryFile(work.path);
    else if (WriteRecoveryFile(work.path, work.seen) == FileError::None) RemoveRecoveryFile(recoveredFrom);
}

void KeepUnsavedWork() {
    FollowName();
    Bytes now = DesignNow();
    if (now != work.seen) {
        work.seen = std::move(now);
        if (!work.seen.empty()) {
            // A state folder that cannot be written to costs the safety net, not the
            // work: the editor goes on as before.
            if (SavedDesign(work.seen)) RemoveRecoveryFile(work.path);
            else WriteRecoveryFile(work.path, work.seen);
        }
    }
    ShowTitle();
}

FileStamp KnownDesignFile() { return work.file; }

std::string WindowTitle() {
    if (!Named()) return "(nový návrh) – ZAR";
    const std::string name = work.path.empty() ? DesignFileName(work.baseName)
                                               : std::filesystem::path(work.path).filename().string();
    return Utf8Shown(name) + (UnsavedChanges() ? " *" : "") + " – ZAR";
}

void ForgetUnsavedWork() { work = Work{}; }

}  // namespace zar
