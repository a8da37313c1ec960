#pragma once
// Failing system calls to put in the files layer's seam (files/write_calls.h); ResetFiles
// puts the real ones back.
#include <cerrno>
#include <cstddef>

#include "files/write_calls.h"

namespace zar::test {

// Every write finds the disk full.
inline ssize_t DiskFull(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

// No temporary file in a folder closed to the user.
inline int CreateRefused(const char*, mode_t) {
    errno = EACCES;
    return -1;
}

}  // namespace zar::test
