#pragma once
// Which file stands under a name, and as written when: what tells a program that
// another one has written the file since it last read or wrote it.
#include <cstdint>
#include <cstdio>
#include <string>

namespace zar {

struct FileStamp {
    bool exists = false;
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The file under the name, following a symbolic link; exists is false when there is none.
FileStamp StampOf(const std::string& path);
FileStamp StampOf(std::FILE* file);

}  // namespace zar
