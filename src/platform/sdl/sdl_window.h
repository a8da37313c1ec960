#pragma once
// Opening the program's window: SDL's video on a driver that shows something, and a
// window of the screen scaled by the largest whole factor the desktop has room for,
// never made smaller than the screen.
#include <SDL.h>

#include <string>

namespace zar {

// SDL's reason for what last failed, "SDL error" when it gives none.
std::string SdlError();

// Null, with the reason in error and SDL's video shut again, when no window can be had.
SDL_Window* OpenWindow(std::string& error);
// Closes the window and SDL's video.
void CloseWindow(SDL_Window* window);

// Milliseconds between two pictures the window's display can show: its refresh rate
// rounded up, 17 when it is unknown.
int PresentIntervalMs(SDL_Window* window);

}  // namespace zar
