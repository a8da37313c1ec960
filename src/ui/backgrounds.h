#pragma once
#include "platform/graphics.h"

namespace zar {

// Screen-save buffers, allocated once at start-up: message boxes (401 x 101), menus
// (151 x 211), dialogs (201 x 201). Elements of one kind are never nested.
extern ImageBuffer BoxBackground;
extern ImageBuffer MenuBackground;
extern ImageBuffer DialogBackground;

}  // namespace zar
