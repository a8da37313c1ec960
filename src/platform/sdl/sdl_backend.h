#pragma once
#include "platform/window_icon.h"

namespace zar {

// Makes the SDL window the program's platform; the window shows the icon.
void InstallSdlBackend(WindowIcon icon = {});

}  // namespace zar
