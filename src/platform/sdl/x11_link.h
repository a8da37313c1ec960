#pragma once
// Drawing into and waiting on an SDL window's X11 connection directly. SDL's own window
// surface ends every update with a round trip to the X server, and its event wait looks
// at the connection many times over; both cost a wakeup or more per blink of a caret or
// frame of an animation. Here an update is one request that is not waited for, its
// pixels read from memory shared with a server on the same machine, and a wait is one
// poll of the connection.
#include <SDL.h>

#include <cstdint>
#include <memory>

namespace zar {

struct X11Link;

struct X11LinkDeleter {
    void operator()(X11Link* link) const;
};
using X11LinkPtr = std::unique_ptr<X11Link, X11LinkDeleter>;

// Null unless the window is on the x11 driver with a 24-bit true- or direct-colour
// visual whose pixels are 0x00RRGGBB in 32 bits: then a 0xAARRGGBB canvas goes to the
// server as it is.
X11LinkPtr OpenX11Link(SDL_Window* window);

// A canvas of w x h pixels, one row after another, black when made; kept while the size
// stays the same. Null when the server's image could not be made.
uint32_t* X11Canvas(X11Link& link, int w, int h);

// Puts the rectangle of the canvas into the window; the flush sends what was put,
// without waiting for the server.
void X11Put(X11Link& link, int x, int y, int w, int h);
void X11Flush(X11Link& link);

// Whether the connection may hold events for SDL to take: some already read by Xlib, or
// bytes arriving within timeoutMs (0: only what is there now).
bool X11EventsComing(X11Link& link, int timeoutMs);

}  // namespace zar
