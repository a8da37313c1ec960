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
// A file itself stands under the name, not a link to one nor anything else.
bool RegularEntry(std::string_view fileName);
// A pipe, socket or device stands under the name: opening it could wait forever for
// another program, so it is never opened as a design or picture file.
bool SpecialFile(std::string_view fileName);
// A base name that, with an extension appended, names a file in the current directory.
bool PlainBaseName(std::string_view baseName);

inline constexpr std::string_view DesignExtension = ".rzv";
inline constexpr std::string_view PictureExtension = ".pcx";
// The plan on paper.
inline constexpr std::string_view PdfExtension = ".pdf";
inline constexpr std::string_view SvgExtension = ".svg";

// True when the name is longer than the extension and ends in it, in any case.
bool HasExtension(std::string_view fileName, std::string_view extension);
// baseName + extension as the current directory holds it. Files copied from old disks
// carry their extension in capitals ("PLAN.RZV"): when nothing stands under the name as
// written but such a file does, its name is taken, so it is read and written back as
// it is named. Only the extension's case is matched, never the base name's.
std::string NameInDirectory(std::string_view baseName, std::string_view extension);

inline constexpr std::size_t MaxListedDesigns = 20;
// The design files of the current directory, the first twenty by name ignoring case:
// every entry whose name ends in ".rzv" in any case, less those four characters, each
// base name once.
std::vector<std::string> ListDesignFiles();

// A design named by a path, as a user gives it: its directory made the current one, and
// its base name, less ".rzv" in any case (a name without it is taken as a base name).
// False, nothing changed, when the directory cannot be entered.
bool EnterDesignDirectory(const std::string& path, std::string& baseName);

}  // namespace zar
