/*
 * Writes the title straight into the X11 window's properties, over the connection SDL already
 * holds.
 */
#include "platform/sdl/x11_title.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zar {

bool ShowX11Title(SDL_Window* window, const std::string& utf8) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills in the rest, so it must be set first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    const Window w = info.info.x11.window;
    const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    // In bytes, not characters: a two-byte letter counts twice.
    const int size = static_cast<int>(utf8.size());
    // The old property and the one of today's window managers.
    XChangeProperty(display, w, XA_WM_NAME, utf8String, 8, PropModeReplace, bytes, size);
    XChangeProperty(display, w, XInternAtom(display, "_NET_WM_NAME", False), utf8String, 8, PropModeReplace, bytes,
                    size);
    // Sends the queued changes now, without waiting for an answer.
    XFlush(display);
    return true;
}

}  // namespace zar
