#pragma once
// Names in the current directory: which stand for files the program may read or
// write, and which design files there are.
#include <string>
#include <string_view>
#include <vector>

namespace zar {

// True when a directory entry has the name and a save may replace it: a file of any
// mode, or a symbolic link, even one that leads nowhere. Saving asks before it replaces
// such an entry.
bool FileExists(std::string_view fileName);
// True when the name stands for an entry no save replaces: a directory, a pipe, a
// socket, a device, or a symbolic link leading to one of them.
bool Unreplaceable(std::string_view fileName);
// A pipe, socket or device stands under the name: opening it could wait forever for
// another program, so it is never opened as a design or picture file.
bool SpecialFile(std::string_view fileName);
// A base name that, with an extension appended, names a file in the current directory.
bool PlainBaseName(std::string_view baseName);

inline constexpr int MaxListedDesigns = 20;
// The first design files of the current directory, in the order the directory gives
// them: every entry whose name ends in ".rzv", less those four characters.
std::vector<std::string> ListDesignFiles();

}  // namespace zar
