#pragma once
#include "platform/window_icon.h"

struct SDL_Window;

namespace zar {

// Gives the window the icon, for the window manager's title bar, task list and
// switcher; without an icon, or when SDL cannot take it, the window keeps none.
void ShowWindowIcon(SDL_Window* window, const WindowIcon& icon);

}  // namespace zar
