#pragma once
// The system calls a save goes through. Tests put their own in to make a write, the
// flush to the disk, the close or the rename fail, which no file mode can do for root;
// ResetFiles puts the real ones back.
#include <sys/types.h>

#include <cstddef>

namespace zar {

struct WriteCalls {
    int (*create)(const char* path, mode_t mode);  // a new file, opened for writing only
    int (*rewrite)(const char* path);              // an existing file, emptied and opened for writing only
    ssize_t (*write)(int fd, const void* bytes, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};

WriteCalls RealWriteCalls();
extern WriteCalls FileWriteCalls;

// The files layer's part of a program reset: the real system calls, and no folder of
// the program's own state.
void ResetFiles();

}  // namespace zar
