#pragma once
// The icon the window and the page show: the desktop icon's art, drawn at a size that
// the window system and the browser scale down to the usual 32 and 16 pixels by whole
// factors, where any filter keeps each icon pixel its own colour.
#include "platform/window_icon.h"

namespace zar {

inline constexpr int ProgramIconSize = 64;

WindowIcon ProgramIcon();

}  // namespace zar
