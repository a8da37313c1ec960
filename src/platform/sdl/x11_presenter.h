#pragma once
// Presenting and waiting through the window's X11 connection itself
// (platform/sdl/x11_link.h), without SDL's round trips to the server.
#include <SDL.h>

#include <memory>

#include "platform/sdl/presenter.h"

namespace zar {

// Null unless the window is on X11 with a visual the link can draw for; in a build
// without X11, always null.
std::unique_ptr<Presenter> OpenX11Presenter(SDL_Window* window);

}  // namespace zar
