#pragma once
// The design file: a header record and the item records, 273 bytes each, in the
// current directory under the base name + ".rzv". Nothing here talks to the user; the
// editor turns a FileError into its message.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "files/file_stamp.h"
#include "model/design.h"

namespace zar {

std::string DesignFileName(std::string_view baseName);

// The design as its file holds it.
std::vector<uint8_t> DesignFileBytes();

// Writes the whole design to baseName + ".rzv", replacing what was there only once the
// new file is complete on the disk; on any failure the old file is left as it was.
FileError WriteDesignFile(std::string_view baseName);
// The same, but only over the file as it was last read or written here (`expected`; null
// for any): when another program has written it since, nothing is written and the result
// is ChangedOnDisk; a file removed since is written again. From that look to the rename
// the directory is locked against the same save of another ZAR, so that of two saving
// one design at once the later one sees the earlier one's file. `written` is the file as
// written.
FileError WriteDesignFileOver(std::string_view baseName, const FileStamp* expected, FileStamp& written);

// A design file read and checked but not yet put in place.
struct DesignFileContents {
    uint16_t firstSize = 0, secondSize = 0;  // the header's two room sizes, as stored
    ItemList furniture, doors, windows;      // pixel sizes still as stored
    FileStamp stamp;                         // the file as read by ReadDesignFile
};
// Reads and checks baseName + ".rzv". The design is never touched, so a caller may
// check a file before giving anything up; `out` is complete only on FileError::None.
FileError ReadDesignFile(std::string_view baseName, DesignFileContents& out);
// The same from a file open for reading, from where it stands; what follows the last
// record is left unread.
FileError ReadDesign(std::FILE* file, DesignFileContents& out);
// A file open for reading, closed when it goes.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;
// Opens the file for reading: Unreadable for a pipe, a socket or a device, whose opening
// could wait forever for another program; CannotOpen when it cannot be opened.
FileError OpenForReading(const std::string& path, OpenFile& file);
// Fits the room, takes the lists over and recomputes the pixel sizes. The flags and
// the file name are left to the caller.
void TakeDesign(const DesignFileContents& contents);

}  // namespace zar
