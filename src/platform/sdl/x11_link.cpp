#include "platform/sdl/x11_link.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <vector>

#include "platform/sdl/x11_image_calls.h"

namespace zar {

struct X11Link {
    Display* display = nullptr;
    Window window = 0;
    Visual* visual = nullptr;
    GC gc = nullptr;
    bool shm = false;  // the server can read the canvas from shared memory
    XImage* image = nullptr;
    XShmSegmentInfo segment = {};  // of a shared canvas
    std::vector<uint32_t> pixels;  // of a canvas that is sent through the connection
};

namespace {

void DropImage(X11Link& link) {
    if (!link.image) return;
    if (link.segment.shmaddr) {
        // The server detaches in turn, after any update still queued that reads it.
        XShmDetach(link.display, &link.segment);
        shmdt(link.segment.shmaddr);
        link.segment = {};
    }
    link.image->data = nullptr;  // the pixels are the link's, not Xlib's
    XDestroyImage(link.image);
    link.image = nullptr;
    link.pixels.clear();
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

bool attachFailed = false;
int NoteAttachError(Display*, XErrorEvent*) {
    attachFailed = true;
    return 0;
}

// A server elsewhere cannot attach the segment; that is only known from its answer.
bool AttachShared(X11Link& link, int w, int h) {
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return false;
    void* at = shmat(id, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return false;
    }
    link.segment.shmid = id;
    link.segment.shmaddr = static_cast<char*>(at);
    link.segment.readOnly = False;
    XSync(link.display, False);
    attachFailed = false;
    auto previous = XSetErrorHandler(NoteAttachError);
    bool attached = XShmAttach(link.display, &link.segment);
    XSync(link.display, False);
    XSetErrorHandler(previous);
    // Marked for removal at once, the segment goes when both sides have let go of it,
    // also if the program ends abruptly.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached || attachFailed) {
        shmdt(at);
        link.segment = {};
        return false;
    }
    link.image = LinkImageCalls.createShared(link.display, link.visual, 24, ZPixmap, link.segment.shmaddr,
                                             &link.segment, static_cast<unsigned>(w), static_cast<unsigned>(h));
    // The canvas is used as rows of exactly w pixels.
    if (link.image && link.image->bytes_per_line != w * 4) {
        link.image->data = nullptr;
        XDestroyImage(link.image);
        link.image = nullptr;
    }
    if (!link.image) {
        XShmDetach(link.display, &link.segment);
        shmdt(at);
        link.segment = {};
        return false;
    }
    return true;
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
    link->shm = XShmQueryExtension(display);
    return link;
}

uint32_t* X11Canvas(X11Link& link, int w, int h) {
    if (link.image && link.image->width == w && link.image->height == h)
        return reinterpret_cast<uint32_t*>(link.image->data);
    DropImage(link);
    if (w <= 0 || h <= 0) return nullptr;
    if (link.shm && !AttachShared(link, w, h)) link.shm = false;  // and it is not tried again
    if (!link.shm) {
        link.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        link.image = LinkImageCalls.create(link.display, link.visual, 24, ZPixmap, 0,
                                           reinterpret_cast<char*>(link.pixels.data()), static_cast<unsigned>(w),
                                           static_cast<unsigned>(h), 32, w * 4);
        if (!link.image) {
            link.pixels.clear();
            return nullptr;
        }
    }
    // The canvas holds its pixels in this machine's order; Xlib turns them round for a
    // server of the other order.
    link.image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return reinterpret_cast<uint32_t*>(link.image->data);
}

void X11Put(X11Link& link, int x, int y, int w, int h) {
    if (!link.image) return;
    const auto uw = static_cast<unsigned>(w), uh = static_cast<unsigned>(h);
    // A shared update is not waited for either. Should the server read the canvas only
    // after the next picture has begun to be drawn into it, it shows some of that
    // picture early; the update that follows puts it whole.
    if (link.segment.shmaddr) XShmPutImage(link.display, link.window, link.gc, link.image, x, y, x, y, uw, uh, False);
    else XPutImage(link.display, link.window, link.gc, link.image, x, y, x, y, uw, uh);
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
