#pragma once
// The main menu's own commands. Each runs to completion, entered and left with the mouse
// cursor hidden.
#include <string>

namespace zar {

// F10 and the menu icon: the main menu, then the command chosen in it.
void MainMenuCommand();
// "Konec" and Alt+K: asks, then ends the program with its closing lines.
void QuitCommand();
// "Zar v1.40 (b116)": the first line written on quitting, and the program's version.
std::string VersionLine();

}  // namespace zar
