#include "platform/sdl/x11_link.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <bit>
#include <vector>

namespace zar {

struct X11Link {
    Display* display = nullptr;
    Window window = 0;
    Visual* visual = nullptr;
    GC gc = nullptr;
    XImage* image = nullptr;
    std::vector<uint32_t> pixels;
};

namespace {

void DropImage(X11Link& link) {
    if (!link.image) return;
    link.image->data = nullptr;  // the pixels belong to the link, not to Xlib
    XDestroyImage(link.image);
    link.image = nullptr;
}

bool Has32BitPixels(Display* display, int depth) {
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    bool found = false;
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth) found = formats[i].bits_per_pixel == 32;
    if (formats) XFree(formats);
    return found;
}

}  // namespace

void X11LinkDeleter::operator()(X11Link* link) const {
    DropImage(*link);
    if (link->gc) XFreeGC(link->display, link->gc);
    delete link;
}

X11LinkPtr OpenX11Link(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return nullptr;
    const Visual* v = attributes.visual;
    // SDL gives a DirectColor window a colour map that passes every value through.
    const bool direct = v->c_class == TrueColor || v->c_class == DirectColor;
    if (attributes.depth != 24 || !direct || v->red_mask != 0xff0000 || v->green_mask != 0xff00 ||
        v->blue_mask != 0xff || !Has32BitPixels(display, 24))
        return nullptr;
    X11LinkPtr link(new X11Link);
    link->display = display;
    link->window = info.info.x11.window;
    link->visual = attributes.visual;
    link->gc = XCreateGC(display, link->window, 0, nullptr);
    if (!link->gc) return nullptr;
    return link;
}

uint32_t* X11Canvas(X11Link& link, int w, int h) {
    if (link.image && link.image->width == w && link.image->height == h) return link.pixels.data();
    DropImage(link);
    link.pixels.clear();
    if (w <= 0 || h <= 0) return nullptr;
    link.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    link.image = XCreateImage(link.display, link.visual, 24, ZPixmap, 0, reinterpret_cast<char*>(link.pixels.data()),
                              static_cast<unsigned>(w), static_cast<unsigned>(h), 32, w * 4);
    if (!link.image) return nullptr;
    // The canvas holds its pixels in this machine's order; Xlib turns them round for a
    // server of the other order.
    link.image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return link.pixels.data();
}

void X11Put(X11Link& link, int x, int y, int w, int h) {
    if (!link.image) return;
    XPutImage(link.display, link.window, link.gc, link.image, x, y, x, y, static_cast<unsigned>(w),
              static_cast<unsigned>(h));
}

void X11Flush(X11Link& link) { XFlush(link.display); }

bool X11EventsComing(X11Link& link, int timeoutMs) {
    // Xlib reads ahead whenever it waits for the server or cannot write at once, so what
    // it already holds is asked first; this also reads what has arrived.
    if (XEventsQueued(link.display, QueuedAfterFlush) > 0) return true;
    if (timeoutMs <= 0) return false;
    pollfd connection{ConnectionNumber(link.display), POLLIN, 0};
    return poll(&connection, 1, timeoutMs) > 0;
}

}  // namespace zar
