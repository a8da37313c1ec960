#pragma once
// Directories of the running test's own below the build directory, so that tests running
// side by side never meet; files read and written whole, and the little-endian words of
// the program's file formats in them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace zar::test {

using Bytes = std::vector<uint8_t>;

// "Suite.Test" of the running test, fit for a file name: the slashes of parameterised
// names become underscores. "none" outside a test.
std::string TestName();
// The running test's directory below the build directory's `area`.
std::filesystem::path TestPath(const std::filesystem::path& area);
// The same, emptied or made.
std::filesystem::path FreshTestPath(const std::filesystem::path& area);

// Works in the directory for its lifetime, as the program works in the current one.
class InDirectory {
public:
    explicit InDirectory(const std::filesystem::path& dir);
    ~InDirectory();
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

// A scripted session that puts its snapshots in the directory.
inline HeadlessOptions SnapsInto(const std::filesystem::path& dir) {
    HeadlessOptions options;
    options.outDir = dir.string();
    return options;
}

// A fresh, empty directory for the running test, current while this object lives.
class TestDirectory {
public:
    TestDirectory() : path_(FreshTestPath("file-runs")), in_(path_) {}
    const std::filesystem::path& Path() const { return path_; }
    // A scripted session that puts its snapshots here.
    HeadlessOptions Options() const { return SnapsInto(path_); }

private:
    std::filesystem::path path_;
    InDirectory in_;
};

// The names of the entries in the directory, sorted; none for a directory not there.
std::vector<std::string> EntryNames(const std::filesystem::path& dir = ".");

Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

inline void PutWord(Bytes& b, std::size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

inline uint16_t WordAt(const Bytes& b, std::size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

}  // namespace zar::test
