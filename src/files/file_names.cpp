/*
 * Decides from directory entries what a name stands for, and finds design files whatever the case
 * of their extension. The checks made before a save look at the entry itself and follow a link
 * only to see where it leads; SpecialFile follows links at once. The only shared state is the
 * process's current directory: EnterDesignDirectory changes it, so it has to run before lookups
 * meant for the new place.
 */
#include "files/file_names.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace zar {

namespace {

using std::filesystem::file_type;

// Whatever the entry is, without following a symbolic link; not_found on any error.
file_type EntryType(std::string_view fileName) {
    // Taking the error here keeps the call from throwing. An entry that cannot be examined then
    // counts as absent, so FileExists and Unreplaceable both answer false.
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
    // The error itself is not needed: none is the type given when the lookup fails in another way,
    // as in a loop of links, and such a link may be replaced too.
    return target == file_type::regular || target == file_type::not_found || target == file_type::none;
}

}  // namespace

// Whether the program could read the entry does not matter: what the question protects
// is the entry.
bool FileExists(std::string_view fileName) { return !fileName.empty() && FileOrLinkToOne(fileName); }

// Not the opposite of FileExists: for an empty or unused name both are false.
bool Unreplaceable(std::string_view fileName) {
    return !fileName.empty() && EntryType(fileName) != file_type::not_found && !FileOrLinkToOne(fileName);
}

bool RegularEntry(std::string_view fileName) { return EntryType(fileName) == file_type::regular; }

bool SpecialFile(std::string_view fileName) {
    std::error_code error;
    // Links are followed because opening a link to a pipe opens the pipe.
    const auto type = std::filesystem::status(std::filesystem::path(fileName), error).type();
    return type == file_type::fifo || type == file_type::socket || type == file_type::block ||
           type == file_type::character;
}

bool PlainBaseName(std::string_view baseName) {
    // A slash would lead to another directory, and a zero byte would end the name early in system
    // calls, dropping the extension.
    return !baseName.empty() && baseName.find('/') == std::string_view::npos &&
           baseName.find('\0') == std::string_view::npos;
}

namespace {

std::string Lowered(std::string text) {
    // The cast matters: tolower is undefined for the negative values a plain char can have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// By name ignoring case; names that differ only in case, byte by byte.
bool ListedBefore(const std::string& a, const std::string& b) {
    const std::string la = Lowered(a), lb = Lowered(b);
    return la != lb ? la < lb : a < b;
}

}  // namespace

bool HasExtension(std::string_view fileName, std::string_view extension) {
    // The size test comes first, so the subtraction cannot wrap, and a bare ".rzv" is no match.
    return fileName.size() > extension.size() &&
           Lowered(std::string(fileName.substr(fileName.size() - extension.size()))) == Lowered(std::string(extension));
}

std::string NameInDirectory(std::string_view baseName, std::string_view extension) {
    std::string asWritten = std::string(baseName) + std::string(extension);
    std::error_code error;
    // A link that leads nowhere still holds the name, so the link's own status is asked for.
    if (std::filesystem::exists(std::filesystem::symlink_status(asWritten, error)) || !PlainBaseName(baseName))
        return asWritten;
    std::string found;
    std::filesystem::directory_iterator it(".", error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Equal length and equal base leave only the extension's case to differ. Of several
        // matches the smallest by bytes wins, "PLAN.RZV" before "PLAN.Rzv", whatever order the
        // directory gives.
        if (name.size() == asWritten.size() && name.compare(0, baseName.size(), baseName) == 0 &&
            HasExtension(name, extension) && (found.empty() || name < found))
            found = name;
    }
    return found.empty() ? asWritten : found;
}

std::vector<std::string> ListDesignFiles() {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(".", error), end;
    // An error ends the scan and keeps the names read so far.
    for (; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!HasExtension(name, DesignExtension)) continue;
        std::string base = name.substr(0, name.size() - DesignExtension.size());
        if (PlainBaseName(base)) names.push_back(std::move(base));
    }
    // Sorted before cutting, so the names shown do not hang on the directory's order.
    std::sort(names.begin(), names.end(), ListedBefore);
    // "PLAN.RZV" and "PLAN.rzv" both give "PLAN"; sorting has made such equals neighbours, as
    // unique needs. Cutting comes after, so repeats take up none of the places.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.size() > MaxListedDesigns) names.resize(MaxListedDesigns);
    return names;
}

bool EnterDesignDirectory(const std::string& path, std::string& baseName) {
    const std::filesystem::path given(path);
    // A bare "plan.rzv" has no parent and stays in the current directory; "plans/a.RZV" enters
    // "plans" and gives "a".
    if (given.has_parent_path()) {
        std::error_code error;
        std::filesystem::current_path(given.parent_path(), error);
        if (error) return false;
    }
    // Set only once the directory is entered. A path ending in a slash gives an empty name, which
    // PlainBaseName refuses later.
    baseName = given.filename().string();
    if (HasExtension(baseName, DesignExtension)) baseName.resize(baseName.size() - DesignExtension.size());
    return true;
}

}  // namespace zar
