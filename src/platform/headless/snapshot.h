#pragma once
#include <string>

#include "gfx/framebuffer.h"

namespace zar {

// Writes the screen as an 8-bit palette PNG whose indexes are the colour numbers.
bool WriteSnapshot(const std::string& path, const Framebuffer& fb = Screen());
// The same for a picture of width x height colour numbers, row by row.
bool WritePalettePng(const std::string& path, int width, int height, const uint8_t* pixels);
// Reads such a PNG back into colour numbers; false when it is not one.
bool ReadSnapshot(const std::string& path, Framebuffer& fb);

}  // namespace zar
