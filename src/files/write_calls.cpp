/*
 * Wraps the system calls in plain functions and keeps them in a replaceable table, which
 * ResetFiles restores.
 */
#include "files/write_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "files/recovery_file.h"

namespace zar {
namespace {

// O_EXCL makes this fail when the name is already taken, even by a symbolic link.
int CreateNew(const char* path, mode_t mode) { return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); }
// Never through a symbolic link: what is rewritten is the entry the user named.
int Rewrite(const char* path) { return ::open(path, O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC); }
// May write fewer bytes than asked, as write does; the count is passed on.
ssize_t Write(int fd, const void* bytes, std::size_t size) { return ::write(fd, bytes, size); }
int Fsync(int fd) { return ::fsync(fd); }
int Close(int fd) { return ::close(fd); }
int Rename(const char* from, const char* to) { return ::rename(from, to); }

}  // namespace

WriteCalls RealWriteCalls() { return {CreateNew, Rewrite, Write, Fsync, Close, Rename}; }

WriteCalls FileWriteCalls = RealWriteCalls();

void ResetFiles() {
    FileWriteCalls = RealWriteCalls();
    SetStateFolder("");
}

}  // namespace zar
