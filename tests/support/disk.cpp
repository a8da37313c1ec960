/*
 * Gives the running test a directory of its own and handles whole files in it. The path is built
 * from the test's name, so a second FreshTestPath for the same area wipes what the first one held.
 * InDirectory moves the whole process, not one thread, and nested objects must end in reverse
 * order to restore the right directory.
 */
#include "support/disk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace zar::test {

std::string TestName() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "none";
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

std::filesystem::path TestPath(const std::filesystem::path& area) {
    return std::filesystem::path(ZAR_BINARY_DIR) / area / TestName();
}

std::filesystem::path FreshTestPath(const std::filesystem::path& area) {
    const std::filesystem::path dir = TestPath(area);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

InDirectory::InDirectory(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
}

InDirectory::~InDirectory() { std::filesystem::current_path(previous_); }

std::vector<std::string> EntryNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code passed in, a missing directory gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

Bytes ReadBytes(const std::filesystem::path& path) {
    // A file that cannot be opened reads as no bytes, just like an empty one.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zar::test
