#pragma once
// The design file: a header record and the item records, 273 bytes each, in the
// current directory under the base name + ".rzv".
#include <string>
#include <string_view>

namespace zar {

// True when the file can be opened for reading and the name is not empty.
bool FileExists(std::string_view fileName);
// Writes the design to baseName + ".rzv"; with askBeforeOverwrite an existing file is
// replaced only after a yes. Failures are reported to the user in a box.
void SaveDesign(std::string_view baseName, bool askBeforeOverwrite);
// Reads baseName + ".rzv" into the design; false (after a box) when it cannot.
bool LoadDesign(std::string_view baseName);

}  // namespace zar
