#pragma once
#include <string>

#include "platform/window_icon.h"

namespace zar {

// Makes the page's canvas the program's platform (the build for the browser only); the
// page shows the icon in its tab.
void InstallWebBackend(const WindowIcon& icon = {});

// Hands the page the legend it shows beside the canvas: one line a key or mouse action,
// what it is and what it does split by a tab, in UTF-8.
void ShowWebLegend(const std::string& lines);

}  // namespace zar
