#pragma once
// A file written in full beside the one it replaces and only then put in its place, so
// that a failed or interrupted save leaves the old file as it was: the new bytes go to
// a temporary file in the same directory, are flushed to the disk and closed, each step
// checked, and the temporary file is renamed over the name. A rename replaces the
// directory entry itself, so a symbolic link under the name is replaced, never the file
// it leads to. A replacement not committed removes its temporary file.
//
// Every file the programs write goes through it. It replaces only what the user could
// have written over: a file the user may not write to stays as it is. Where no
// temporary file can be made (a directory the user may not write to), a file the user
// may write to is rewritten in place, as a plain save does; only then can a failure
// cost the old file, and the error says so.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "files/file_error.h"

namespace zar {

// Writes the whole file at once: None when the new bytes stand under the name.
// CannotCreate when no file could be begun, when the user may not write to the file
// under the name, or when the name stands for something no save replaces (a
// directory, a pipe, a device); otherwise the failure says whether the old file was
// kept (Incomplete, NoSpace) or rewritten in place and lost (PartlyWritten).
FileError ReplaceFile(const std::string& target, std::span<const uint8_t> bytes);
FileError ReplaceFile(const std::string& target, std::string_view bytes);

// Removes the temporary files that replacements of other runs left in the folder: those
// of processes that no longer run, or of an earlier process with this one's number. For
// a program's start, before it writes anything there.
void RemoveLeftoverTemporaries(const std::string& folder);

}  // namespace zar
