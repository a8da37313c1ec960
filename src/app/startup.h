#pragma once

namespace zar {

// The program's entry: start-up checks, then the event loop. Ends only through
// ExitProgram (quit or a start-up failure).
[[noreturn]] void ZarMain(int argc, char** argv);

}  // namespace zar
