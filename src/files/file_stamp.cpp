/*
 * Turns what stat or fstat reports into a FileStamp, so a path and an open stream on the same
 * untouched file compare equal.
 */
#include "files/file_stamp.h"

#include <sys/stat.h>

namespace zar {
namespace {

FileStamp Stamp(const struct stat& st) {
    FileStamp s;
    s.exists = true;
    s.device = static_cast<uint64_t>(st.st_dev);
    s.inode = static_cast<uint64_t>(st.st_ino);
    s.size = static_cast<uint64_t>(st.st_size);
    s.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

}  // namespace

FileStamp StampOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? Stamp(st) : FileStamp{};
}

FileStamp StampOf(std::FILE* file) {
    struct stat st;
    // A null stream never reaches fileno; like a failed fstat, it gives the default stamp.
    return file && ::fstat(fileno(file), &st) == 0 ? Stamp(st) : FileStamp{};
}

}  // namespace zar
