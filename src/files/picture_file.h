#pragma once
// The picture: the screen as a monochrome PCX file (version 5, one plane of one bit per
// pixel), black pixels as set bits.
#include <string>
#include <string_view>

#include "files/file_error.h"

namespace zar {

inline constexpr int PictureHeaderSize = 128;

std::string PictureFileName(std::string_view baseName);

// Writes the header, then reads the screen and writes its scan lines, replacing what
// was under the name only once the new file is complete on the disk.
FileError WritePictureFile(std::string_view fileName);

}  // namespace zar
