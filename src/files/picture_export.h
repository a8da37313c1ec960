#pragma once
// The picture export: the screen as a monochrome PCX file (version 5, one plane of one
// bit per pixel) in the current directory, black pixels as set bits.

namespace zar {

inline constexpr int PictureHeaderSize = 128;

// Writes the screen to DesignFileName + ".pcx", asking first when the file exists;
// true when the file was written completely. Failures are reported in a box.
bool WritePicture();

}  // namespace zar
