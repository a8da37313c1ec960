#include "files/recovery_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "files/file_names.h"
#include "files/file_replacement.h"

namespace zar {
namespace {

namespace fs = std::filesystem;

std::string stateFolder;

// The recovery file this program writes, held locked while it runs: another ZAR that
// starts meanwhile neither offers nor removes work still being made.
int heldFd = -1;
std::string heldFile;

void Release() {
    if (heldFd >= 0) ::close(heldFd);
    heldFd = -1;
    heldFile.clear();
}

void Hold(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    Release();
    heldFd = fd;
    heldFile = fd >= 0 ? file : std::string();
}

// Another program holds the file: its work is going on.
bool HeldElsewhere(const std::string& file) {
    if (file == heldFile) return false;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// The recovery file of a design without a file of its own. A design's full path always
// begins with a slash, so no other name can be this one.
constexpr std::string_view UnnamedName = "unnamed.rzv";
// A name made from a path stays below the system's limit of 255 bytes.
constexpr std::size_t LongestName = 200, TailOfLongName = 160;
// Longer than any path the system takes.
constexpr std::size_t LongestPath = 4096;

// Each byte of the path as it is, but for the two that could not stand in a name.
std::string Escaped(char c) {
    if (c == '/') return "%2F";
    if (c == '%') return "%25";
    return std::string(1, c);
}

uint64_t Digest(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// The path made a file name, readable; a path too long for that gives its end, which
// names the design, after a digest of the whole.
std::string RecoveryName(const std::string& designPath) {
    if (designPath.empty()) return std::string(UnnamedName);
    std::string name;
    for (char c : designPath) name += Escaped(c);
    if (name.size() <= LongestName) return name;
    std::string tail;
    for (auto c = designPath.rbegin(); c != designPath.rend(); ++c) {
        const std::string e = Escaped(*c);
        if (tail.size() + e.size() > TailOfLongName) break;
        tail.insert(0, e);
    }
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Digest(designPath)));
    return std::string(digest) + "-" + tail;
}

std::string InFolder(std::string_view name) { return (fs::path(stateFolder) / name).string(); }

bool MakeFolder() {
    std::error_code error;
    const fs::path folder(stateFolder);
    if (fs::is_directory(folder, error)) return true;
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), error);
    // Unsaved designs are no one else's business.
    return ::mkdir(folder.c_str(), 0700) == 0 || fs::is_directory(folder, error);
}

bool UsablePath(const std::string& path) {
    if (path.empty()) return true;
    const fs::path p(path);
    return path.size() < LongestPath && path.front() == '/' && path.find('\0') == std::string::npos &&
           HasExtension(p.filename().string(), DesignExtension);
}

}  // namespace

void SetStateFolder(const std::string& folder) {
    Release();
    stateFolder = folder;
}

const std::string& StateFolder() { return stateFolder; }

std::string DefaultStateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return (fs::path(state) / "zar").string();
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] != '/') return {};
    return (fs::path(home) / ".local" / "state" / "zar").string();
}

std::string DesignFilePath(std::string_view baseName) {
    std::error_code error;
    const fs::path here = fs::current_path(error);
    return error ? std::string() : (here / DesignFileName(baseName)).string();
}

FileError WriteRecoveryFile(const std::string& designPath, const std::vector<uint8_t>& design) {
    if (stateFolder.empty()) return FileError::None;
    if (!MakeFolder()) return FileError::CannotCreate;
    std::vector<uint8_t> bytes = design;
    bytes.insert(bytes.end(), designPath.begin(), designPath.end());
    const std::string file = InFolder(RecoveryName(designPath));
    const FileError error = ReplaceFile(file, bytes);
    if (error == FileError::None) Hold(file);
    return error;
}

void HoldRecoveryFile(const std::string& designPath) {
    if (!stateFolder.empty()) Hold(InFolder(RecoveryName(designPath)));
}

void RemoveRecoveryFile(const std::string& designPath) {
    if (stateFolder.empty()) return;
    const std::string file = InFolder(RecoveryName(designPath));
    if (file == heldFile) Release();
    // The same design open in another ZAR, changed there since: that work is its own.
    if (RegularEntry(file) && !HeldElsewhere(file)) ::unlink(file.c_str());
}

std::string RecoveryFileOf(const std::string& designPath) {
    if (stateFolder.empty()) return {};
    const std::string file = InFolder(RecoveryName(designPath));
    return RegularEntry(file) && !HeldElsewhere(file) ? file : std::string();
}

std::string LatestRecoveryFile() {
    if (stateFolder.empty()) return {};
    std::string latest;
    fs::file_time_type latestTime{};
    std::error_code error;
    fs::directory_iterator it(stateFolder, error), end;
    for (; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (!HasExtension(path.filename().string(), DesignExtension) || !RegularEntry(path.string()) ||
            HeldElsewhere(path.string()))
            continue;
        std::error_code timeError;
        const fs::file_time_type time = fs::last_write_time(path, timeError);
        if (timeError) continue;
        if (latest.empty() || time > latestTime || (time == latestTime && path.string() > latest)) {
            latest = path.string();
            latestTime = time;
        }
    }
    return latest;
}

FileError ReadRecoveryFile(const std::string& file, RecoveredDesign& out) {
    OpenFile f;
    if (const FileError error = OpenForReading(file, f); error != FileError::None) return error;
    if (const FileError error = ReadDesign(f.get(), out.contents); error != FileError::None) return error;
    std::string path(LongestPath, '\0');
    path.resize(std::fread(path.data(), 1, path.size(), f.get()));
    if (!UsablePath(path)) return FileError::Damaged;
    out.designPath = path;
    return FileError::None;
}

}  // namespace zar
