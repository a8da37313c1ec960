/*
 * Keeps the replaceable image calls, which start as Xlib's own.
 */
#include "platform/sdl/x11_image_calls.h"

namespace zar {

X11ImageCalls RealX11ImageCalls() { return {XCreateImage, XShmCreateImage}; }

X11ImageCalls LinkImageCalls = RealX11ImageCalls();

}  // namespace zar
