#pragma once

namespace zar {

// The program's entry: start-up checks, then the event loop. Ends only through
// ExitProgram (quit or a start-up failure).
[[noreturn]] void ZarMain(int argc, char** argv);

// Puts every global of the program back to its start value, layer by layer: graphics
// and screen, mouse driver and keys, design, toolkit, editor. The installed backend
// stays.
void ResetProgram();
// What start-up does before the about box, without its checks: the screen opened, the
// layout read, the three screen-save buffers reserved. For running one operation alone.
void PrepareScreen();

}  // namespace zar
