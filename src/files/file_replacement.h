#pragma once
// A file written in full beside the one it replaces and only then put in its place, so
// that a failed or interrupted save leaves the old file as it was: the new bytes go to
// a temporary file in the same directory, are flushed to the disk and closed, each step
// checked, and the temporary file is renamed over the name. A rename replaces the
// directory entry itself, so a symbolic link under the name is replaced, never the file
// it leads to. A replacement not committed removes its temporary file.
#include <cstddef>
#include <string>

#include "files/file_error.h"

namespace zar {

class FileReplacement {
public:
    explicit FileReplacement(std::string target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the temporary file. CannotCreate when it cannot be, or when the name
    // stands for something no save replaces (a directory, a pipe, a device).
    FileError Begin();
    // Writes all the bytes; false when that failed, and every later write then fails.
    bool Write(const void* bytes, std::size_t size);
    // Flushes, closes and renames: None when the new file stands under the name.
    FileError Commit();

private:
    void Abandon();

    std::string target_, temp_;
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace zar
