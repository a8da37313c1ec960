// The window in a build without X11 (ZAR_X11_LINK off): SDL alone draws it, through its
// window surface, and sets its title.
#include "platform/sdl/x11_presenter.h"
#include "platform/sdl/x11_title.h"

namespace zar {

std::unique_ptr<Presenter> OpenX11Presenter(SDL_Window*) { return nullptr; }

bool ShowX11Title(SDL_Window*, const std::string&) { return false; }

}  // namespace zar
