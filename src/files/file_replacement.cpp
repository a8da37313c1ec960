#include "files/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "files/file_names.h"
#include "files/write_calls.h"

namespace zar {
namespace {

// Another program's leftover (or one of ours killed mid-save) may hold a name; the next
// one is tried.
constexpr int CreateTries = 100;

// Hidden, beside the target, and with an extension the program never lists. Short, so
// that a target whose name is near the system's limit still gets one.
std::string TempName(const std::string& target, int n) {
    const std::filesystem::path dir = std::filesystem::path(target).parent_path();
    return (dir / (".zar-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".tmp")).string();
}

// The rename is on the disk only once the directory is. It has happened by then, so a
// failure here cannot be undone and is not one of the save.
void SyncDirectory(const std::string& target) {
    std::filesystem::path dir = std::filesystem::path(target).parent_path();
    if (dir.empty()) dir = ".";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileReplacement::FileReplacement(std::string target) : target_(std::move(target)) {}

FileReplacement::~FileReplacement() { Abandon(); }

FileError FileReplacement::Begin() {
    if (target_.empty() || Unreplaceable(target_)) return FileError::CannotCreate;
    for (int n = 0; n < CreateTries && fd_ < 0; ++n) {
        temp_ = TempName(target_, n);
        fd_ = FileWriteCalls.create(temp_.c_str(), 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        temp_.clear();
        return FileError::CannotCreate;
    }
    // A file rewritten in place kept its permissions; the one taking its place gets them.
    struct stat old;
    if (::lstat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd_, old.st_mode & 0777);
    return FileError::None;
}

bool FileReplacement::Write(const void* bytes, std::size_t size) {
    if (fd_ < 0 || failed_) return false;
    const char* at = static_cast<const char*>(bytes);
    // A write may take fewer bytes than given (a signal, a file-size limit reached); the
    // rest goes in the next one, which then says why it cannot.
    while (size > 0) {
        const ssize_t n = FileWriteCalls.write(fd_, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

FileError FileReplacement::Commit() {
    if (fd_ < 0) return FileError::CannotCreate;
    if (failed_ || FileWriteCalls.fsync(fd_) != 0) {
        Abandon();
        return FileError::Incomplete;
    }
    // A close that fails has released the descriptor all the same.
    const int fd = fd_;
    fd_ = -1;
    if (FileWriteCalls.close(fd) != 0) {
        Abandon();
        return FileError::Incomplete;
    }
    if (FileWriteCalls.rename(temp_.c_str(), target_.c_str()) != 0) {
        Abandon();
        return FileError::CannotCreate;
    }
    temp_.clear();
    SyncDirectory(target_);
    return FileError::None;
}

void FileReplacement::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

}  // namespace zar
