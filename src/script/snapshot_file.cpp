/*
 * Encodes a framebuffer as PNG, writes it through ReplaceFile, and makes that the default writer
 * of scripted runs.
 */
#include "script/snapshot_file.h"

#include <vector>

#include "files/file_replacement.h"
#include "platform/headless/snapshot.h"

namespace zar {

bool WriteSnapshot(const std::string& path, const Framebuffer& fb) {
    const std::vector<uint8_t> png = EncodeSnapshot(fb);
    // An empty encoding counts as failure and leaves the file untouched.
    return !png.empty() && ReplaceFile(path, png) == FileError::None;
}

HeadlessOptions WritingSnapshots(HeadlessOptions options) {
    if (!options.writeSnapshot) options.writeSnapshot = WriteSnapshot;
    return options;
}

}  // namespace zar
