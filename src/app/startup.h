#pragma once

namespace zar {

// The program's entry: the command line, start-up checks, the design named on the
// command line, then the event loop. Ends only through ExitProgram: 0 after quitting
// or --help or --version, 1 after a start-up failure, 2 for a wrong command line (its
// line on standard error, before anything is opened).
[[noreturn]] void ZarMain(int argc, char** argv);

// Puts every global of the program back to its start value, layer by layer: graphics
// and screen, mouse driver and keys, design, toolkit, editor. The installed backend
// stays.
void ResetProgram();
// What start-up does before the about box, without its checks: the screen opened, the
// layout read, the three screen-save buffers reserved. For running one operation alone.
void PrepareScreen();

}  // namespace zar
