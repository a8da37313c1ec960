#pragma once
// The program's icon outside its screen: in the desktop's icon theme, on its window and
// as the page's favicon, all drawn from one of its icons.
#include <cstdint>
#include <string>
#include <vector>

#include "render/icons.h"

namespace zar {

// A room outline with its dimension marks: what the program is about.
inline constexpr int DesktopIcon = IconNewRoom;

// The icon as size x size RGBA bytes, row by row, for a size that is a multiple of 16
// (else empty): each icon pixel a square of its colour, transparent where the icon is.
std::vector<uint8_t> IconRgba(const Icon& icon, int size);

// The icon as an SVG picture at any size: each icon pixel a square of its colour, each
// row's runs of one colour one rectangle, with edges kept crisp; transparent where the
// icon is.
std::string IconSvg(const Icon& icon);

}  // namespace zar
