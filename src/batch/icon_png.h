#pragma once
// The program's icon for the desktop, made at build time from its own icon art.
#include <cstdint>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "render/desktop_icon.h"

namespace zar {

// The icon as an RGBA PNG of size x size pixels (a multiple of 16): each pixel a square
// of its colour, transparent where the icon is. Empty for any other size.
std::vector<uint8_t> IconPng(const Icon& icon, int size);
// Writes that PNG to `path`.
FileError WriteIconPng(const std::string& path, const Icon& icon, int size);

}  // namespace zar
