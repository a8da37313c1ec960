#include "platform/sdl/sdl_window_icon.h"

#include <SDL.h>

namespace zar {

void ShowWindowIcon(SDL_Window* window, const WindowIcon& icon) {
    if (!icon.Usable()) return;
    // SDL copies the pixels into the window's property; the surface only lends them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.size,
                                                              icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace zar
