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
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/file_error.h"

namespace zar {

class FileReplacement {
public:
    explicit FileReplacement(std::string target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the temporary file, or opens the old one to rewrite it in place.
    // CannotCreate when neither can be, when the user may not write to the file under
    // the name, or when the name stands for something no save replaces (a directory, a
    // pipe, a device).
    FileError Begin();
    // Writes all the bytes; false when that failed, and every later write then fails.
    bool Write(const void* bytes, std::size_t size);
    // Flushes, closes and renames: None when the new file stands under the name.
    FileError Commit();

private:
    void Abandon();
    FileError WriteFailure() const;

    std::string target_, temp_;
    int fd_ = -1;
    bool inPlace_ = false;
    bool failed_ = false;
    int failure_ = 0;  // errno of the write or flush that failed
};

// The whole file at once.
FileError ReplaceFile(const std::string& target, const std::vector<uint8_t>& bytes);

// Removes the temporary files that replacements of other runs left in the folder: those
// of processes that no longer run, or of an earlier process with this one's number. For
// a program's start, before it writes anything there.
void RemoveLeftoverTemporaries(const std::string& folder);

}  // namespace zar
