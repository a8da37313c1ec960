#pragma once
#include "platform/window_icon.h"

namespace zar {

// Makes the page's canvas the program's platform (the build for the browser only); the
// page shows the icon in its tab.
void InstallWebBackend(const WindowIcon& icon = {});

}  // namespace zar
