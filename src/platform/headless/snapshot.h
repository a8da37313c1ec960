#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/framebuffer.h"

namespace zar {

// The screen as an 8-bit palette PNG whose indexes are the colour numbers.
std::vector<uint8_t> EncodeSnapshot(const Framebuffer& fb = Screen());
// The same for a picture of width x height colour numbers, row by row.
std::vector<uint8_t> EncodeColourPicture(int width, int height, const uint8_t* pixels);
// Reads such a PNG of the screen back into colour numbers; false when it is not one.
bool ReadSnapshot(const std::string& path, Framebuffer& fb);

}  // namespace zar
