#include "files/file_replacement.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "files/file_names.h"
#include "files/write_calls.h"

namespace zar {
namespace {

// Another program's leftover (or one of ours killed mid-save) may hold a name; the next
// one is tried.
constexpr int CreateTries = 100;

constexpr std::string_view TempPrefix = ".zar-", TempSuffix = ".tmp";

// Hidden, beside the target, and with an extension the program never lists. Short, so
// that a target whose name is near the system's limit still gets one.
std::string TempName(const std::string& target, int n) {
    const std::filesystem::path dir = std::filesystem::path(target).parent_path();
    return (dir / (std::string(TempPrefix) + std::to_string(getpid()) + "-" + std::to_string(n) +
                   std::string(TempSuffix)))
        .string();
}

// The process whose temporary file the name is, or 0 when it is none of ours.
long TempFileOwner(std::string_view name) {
    if (!name.starts_with(TempPrefix) || !name.ends_with(TempSuffix)) return 0;
    name.remove_prefix(TempPrefix.size());
    name.remove_suffix(TempSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size()) return 0;
    long pid = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    if (error != std::errc() || end != name.data() + dash || pid <= 0) return 0;
    for (char c : name.substr(dash + 1))
        if (c < '0' || c > '9') return 0;
    return pid;
}

bool ProcessRuns(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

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

// Past a file-size limit the system ends the process with a signal unless it is
// ignored; then the write fails, as on a full disk, and the save says so.
void WriteFailsPastSizeLimit() { ::signal(SIGXFSZ, SIG_IGN); }

// A file or a link to one that this user may not write to: the save it refuses is the
// one the system would refuse a program writing the file itself.
bool WriteProtected(const std::string& target) {
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT;
}

// One replacement under way: begun, written, then committed or abandoned.
class FileReplacement {
public:
    explicit FileReplacement(std::string target) : target_(std::move(target)) {}
    ~FileReplacement() { Abandon(); }
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the temporary file, or opens the old one to rewrite it in place.
    FileError Begin();
    // Writes all the bytes; a failure is kept for Commit to tell, and every later write
    // then fails.
    void Write(const void* bytes, std::size_t size);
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

FileError FileReplacement::Begin() {
    WriteFailsPastSizeLimit();
    if (target_.empty() || Unreplaceable(target_) || WriteProtected(target_)) return FileError::CannotCreate;
    for (int n = 0; n < CreateTries && fd_ < 0; ++n) {
        temp_ = TempName(target_, n);
        fd_ = FileWriteCalls.create(temp_.c_str(), 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        // A folder the user may not create files in; a full disk is no reason to risk
        // the old file.
        const bool folderClosed = errno == EACCES || errno == EPERM;
        temp_.clear();
        if (!folderClosed || !RegularEntry(target_)) return FileError::CannotCreate;
        fd_ = FileWriteCalls.rewrite(target_.c_str());
        if (fd_ < 0) return FileError::CannotCreate;
        inPlace_ = true;
        return FileError::None;
    }
    // A file rewritten in place kept its permissions; the one taking its place gets them.
    struct stat old;
    if (::lstat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd_, old.st_mode & 0777);
    return FileError::None;
}

void FileReplacement::Write(const void* bytes, std::size_t size) {
    if (fd_ < 0 || failed_) return;
    const char* at = static_cast<const char*>(bytes);
    // A write may take fewer bytes than given (a signal, a file-size limit reached); the
    // rest goes in the next one, which then says why it cannot.
    while (size > 0) {
        const ssize_t n = FileWriteCalls.write(fd_, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            failure_ = n < 0 ? errno : 0;
            return;
        }
        at += n;
        size -= static_cast<std::size_t>(n);
    }
}

FileError FileReplacement::WriteFailure() const {
    if (inPlace_) return FileError::PartlyWritten;
    return failure_ == ENOSPC || failure_ == EDQUOT ? FileError::NoSpace : FileError::Incomplete;
}

FileError FileReplacement::Commit() {
    if (fd_ < 0) return FileError::CannotCreate;
    if (!failed_ && FileWriteCalls.fsync(fd_) != 0) {
        failed_ = true;
        failure_ = errno;
    }
    if (failed_) {
        const FileError error = WriteFailure();
        Abandon();
        return error;
    }
    // A close that fails has released the descriptor all the same.
    const int fd = fd_;
    fd_ = -1;
    if (FileWriteCalls.close(fd) != 0) {
        failure_ = errno;
        const FileError error = WriteFailure();
        Abandon();
        return error;
    }
    if (!inPlace_ && FileWriteCalls.rename(temp_.c_str(), target_.c_str()) != 0) {
        Abandon();
        return FileError::CannotCreate;
    }
    temp_.clear();
    if (!inPlace_) SyncDirectory(target_);
    return FileError::None;
}

void FileReplacement::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

}  // namespace

FileError ReplaceFile(const std::string& target, std::span<const uint8_t> bytes) {
    FileReplacement file(target);
    if (const FileError error = file.Begin(); error != FileError::None) return error;
    file.Write(bytes.data(), bytes.size());
    return file.Commit();
}

FileError ReplaceFile(const std::string& target, std::string_view bytes) {
    return ReplaceFile(target, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

void RemoveLeftoverTemporaries(const std::string& folder) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        const long pid = TempFileOwner(it->path().filename().string());
        if (pid == 0 || (pid != getpid() && ProcessRuns(pid))) continue;
        if (RegularEntry(it->path().string())) ::unlink(it->path().c_str());
    }
}

}  // namespace zar
