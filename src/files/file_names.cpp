#include "files/file_names.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace zar {

// A directory opens for reading on this system too, but it is no file to load or to
// ask about overwriting.
bool FileExists(std::string_view fileName) {
    if (fileName.empty()) return false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(fileName), error)) return false;
    std::FILE* f = std::fopen(std::string(fileName).c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

bool SpecialFile(std::string_view fileName) {
    std::error_code error;
    const auto type = std::filesystem::status(std::filesystem::path(fileName), error).type();
    using std::filesystem::file_type;
    return type == file_type::fifo || type == file_type::socket || type == file_type::block ||
           type == file_type::character;
}

bool PlainBaseName(std::string_view baseName) {
    return !baseName.empty() && baseName.find('/') == std::string_view::npos &&
           baseName.find('\0') == std::string_view::npos;
}

std::vector<std::string> ListDesignFiles() {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(".", error), end;
    for (; !error && it != end && static_cast<int>(names.size()) < MaxListedDesigns; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".rzv") != 0) continue;
        std::string base = name.substr(0, name.size() - 4);
        if (!PlainBaseName(base)) continue;
        names.push_back(std::move(base));
    }
    return names;
}

}  // namespace zar
