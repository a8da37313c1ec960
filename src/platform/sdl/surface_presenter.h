#pragma once
// Presenting through SDL's window surface, on every video driver: each update of the
// window waits for the window system, and so does each wait for events.
#include <SDL.h>

#include <memory>

#include "platform/sdl/presenter.h"

namespace zar {

std::unique_ptr<Presenter> MakeSurfacePresenter(SDL_Window* window);

}  // namespace zar
