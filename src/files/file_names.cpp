#include "files/file_names.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace zar {

namespace {

using std::filesystem::file_type;

// Whatever the entry is, without following a symbolic link; not_found on any error.
file_type EntryType(std::string_view fileName) {
    std::error_code error;
    const auto type = std::filesystem::symlink_status(std::filesystem::path(fileName), error).type();
    return error ? file_type::not_found : type;
}

// A file, or what a save may put in place of a link: a link that leads nowhere or to a
// file.
bool FileOrLinkToOne(std::string_view fileName) {
    const file_type entry = EntryType(fileName);
    if (entry == file_type::regular) return true;
    if (entry != file_type::symlink) return false;
    std::error_code error;
    const auto target = std::filesystem::status(std::filesystem::path(fileName), error).type();
    return target == file_type::regular || target == file_type::not_found || target == file_type::none;
}

}  // namespace

// Whether the program could read the entry does not matter: what the question protects
// is the entry.
bool FileExists(std::string_view fileName) { return !fileName.empty() && FileOrLinkToOne(fileName); }

bool Unreplaceable(std::string_view fileName) {
    return !fileName.empty() && EntryType(fileName) != file_type::not_found && !FileOrLinkToOne(fileName);
}

bool SpecialFile(std::string_view fileName) {
    std::error_code error;
    const auto type = std::filesystem::status(std::filesystem::path(fileName), error).type();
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
