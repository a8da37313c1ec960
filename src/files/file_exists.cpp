#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "files/design_file.h"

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

}  // namespace zar
