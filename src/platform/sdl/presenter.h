#pragma once
// Where the window's pictures go and how its events are awaited: through SDL's window
// surface (platform/sdl/surface_presenter.h), or on X11 through the connection itself
// (platform/sdl/x11_presenter.h). The backend draws each picture into the presenter's
// canvas (DrawScreen, platform/screen_picture.h) and names the rectangles it drew.
#include <SDL.h>

#include <cstdint>
#include <span>

#include "platform/screen_scaling.h"

namespace zar {

// A wait for input ends after this long all the same: SDL does its own housekeeping
// (keeping the screen saver off) only when events are pumped.
inline constexpr int LongestSleepMs = 10000;

// The first event already on SDL's queue, taken off it; false when there is none.
inline bool TakeQueuedEvent(SDL_Event& event) {
    return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
}

// The window's pixels as 0xAARRGGBB words, rows `pitch` words apart.
struct WindowCanvas {
    uint32_t* pixels = nullptr;  // null: there is none to draw into now
    int w = 0, h = 0, pitch = 0;
    // Made anew since the last picture (another size, another surface): the whole window
    // is to be drawn, its border too.
    bool fresh = false;
};

class Presenter {
public:
    virtual ~Presenter() = default;
    // The canvas for the next picture, the window's size; with `whole` (or when fresh) its
    // border is black. Every canvas with pixels is followed by Show.
    virtual WindowCanvas Canvas(bool whole) = 0;
    // Puts the rectangles drawn into the canvas in the window (all of it with `whole`);
    // with none, nothing is sent.
    virtual void Show(std::span<const WindowRect> rects, bool whole) = 0;
    // The first event that arrives within timeoutMs (0: one that is there now), taken off
    // SDL's queue; the events that came with it stay queued.
    virtual bool TakeEvent(SDL_Event& event, int timeoutMs) = 0;
    // Whether drawing and waiting go through the X11 connection itself.
    virtual bool OwnConnection() const = 0;
};

}  // namespace zar
