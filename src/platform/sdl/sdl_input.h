#pragma once
// What the window's events mean to the program: keys and typed text go into the key
// buffer, the pointer and the buttons into the mouse driver, the close button becomes a
// close request. What concerns the window itself is handed back to the backend.
#include <SDL.h>

#include <cstdint>

#include "platform/idle_run.h"
#include "platform/screen_scaling.h"

namespace zar {

struct WindowInput {
    ScreenPlacement placement;  // in window coordinates, for the mouse
    TurnRecord turns;           // of the events taken in
    bool dropText = false;      // the text event of a key that gave its meaning itself
    struct {
        bool pending = false;
        int x = 0, y = 0;
        uint64_t at = 0;
    } warp;  // the program's last move of the pointer, until its own motion event
};

enum class WindowChange { None, Resized, Exposed, FullScreenAsked };

// Takes one event in at nowMs (the backend's clock).
WindowChange TakeInput(WindowInput& input, const SDL_Event& event, uint64_t nowMs);

// Moves the pointer to the screen point (x, y), unless it is there already.
void WarpPointerTo(WindowInput& input, SDL_Window* window, int x, int y, uint64_t nowMs);

}  // namespace zar
