#pragma once
// The Xlib calls that make the X11 link's canvas images. Tests put in their own to make
// them fail, which no server does on demand; RealX11ImageCalls gives the real ones back.
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

namespace zar {

struct X11ImageCalls {
    decltype(&XCreateImage) create;
    decltype(&XShmCreateImage) createShared;
};

X11ImageCalls RealX11ImageCalls();
extern X11ImageCalls LinkImageCalls;

}  // namespace zar
