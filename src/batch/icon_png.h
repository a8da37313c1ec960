#pragma once
// The program's icon for the desktop, made at build time from its own icon art.
#include <string>

#include "render/desktop_icon.h"

namespace zar {

// Writes the icon as an RGBA PNG of size x size pixels (a multiple of 16): each pixel
// a square of its colour, transparent where the icon is.
bool WriteIconPng(const std::string& path, const Icon& icon, int size);

}  // namespace zar
