#pragma once
// What can go wrong reading or writing a file; the editor says it to the user.

namespace zar {

enum class FileError {
    None,
    CannotOpen,     // the file is not there or cannot be opened for reading
    Unreadable,     // too short, or no file that can be read (a pipe, a device)
    BadVersion,     // a design file of another format version
    Damaged,        // counts or room sizes no design can have
    CannotCreate,   // the file cannot be created for writing, or not put in place
    Incomplete,     // a write, the flush to the disk or the close failed; nothing replaced
    NoSpace,        // the disk or the user's quota is full; nothing replaced
    PartlyWritten,  // written in place of the old file, and that failed: the old one is lost
    ChangedOnDisk,  // another program wrote the file since it was last read or written here
};

}  // namespace zar
