#pragma once
// The design file: a header record and the item records, 273 bytes each, in the
// current directory under the base name + ".rzv".
#include <cstdint>
#include <string>
#include <string_view>

#include "model/design.h"

namespace zar {

// True when the file can be opened for reading and the name is not empty.
bool FileExists(std::string_view fileName);
// A pipe, socket or device stands under the name: opening it could wait forever for
// another program, so it is never opened as a design or picture file.
bool SpecialFile(std::string_view fileName);
// Writes the design to baseName + ".rzv"; with askBeforeOverwrite an existing file is
// replaced only after a yes. Failures are reported to the user in a box.
void SaveDesign(std::string_view baseName, bool askBeforeOverwrite);
// Reads baseName + ".rzv" into the design; false (after a box) when it cannot.
bool LoadDesign(std::string_view baseName);

// SaveDesign telling its caller whether the whole file was written: false after a
// "Ne" to the overwrite question or a failure (whose box has been shown).
bool TrySaveDesign(std::string_view baseName, bool askBeforeOverwrite);

// A design file read and checked but not yet put in place.
struct DesignFileContents {
    uint16_t firstSize = 0, secondSize = 0;  // the header's two room sizes, as stored
    ItemList furniture, doors, windows;      // pixel sizes still as stored
};
// The reading half of LoadDesign: on any fault shows its box and returns false. The
// design is never touched, so a caller may check a file before giving anything up.
bool ReadDesignFile(std::string_view baseName, DesignFileContents& out);
// The other half: fits the room, takes the lists over and recomputes the pixel sizes.
// The flags and the file name are left to the caller.
void TakeDesign(const DesignFileContents& contents);

// A base name that, with ".rzv" appended, names a file in the current directory.
bool PlainBaseName(std::string_view baseName);

}  // namespace zar
