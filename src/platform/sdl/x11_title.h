#pragma once
// The window's title on X11. SDL converts a title to the encoding of the program's
// locale, which is the C locale's Latin-1 here: a dash or a Czech letter in it comes out
// as other characters, or not at all (and SDL then leaks the conversion). The title goes
// to the window system as UTF-8, which is what window managers and pagers read.
#include <SDL.h>

#include <string>

namespace zar {

// Sets the window's title properties to the UTF-8 text; false, with nothing done, on
// other drivers.
bool ShowX11Title(SDL_Window* window, const std::string& utf8);

}  // namespace zar
