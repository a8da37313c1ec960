#pragma once
// The cases the fuzzers run, also replayed by ordinary tests from the kept findings.
// Each takes the bytes of a design file, works in the current directory and stops the
// process (abort) on anything the program must never do; the sanitizers catch the rest.
#include <cstdint>
#include <span>

namespace zar::fuzz {

// The bytes as a design file, read through the file layer; when it loads: every hit
// test over the screen, the full redraw, the print view, the picture, the plan on
// paper as PDF and SVG, a save and a reload that must give the same design back.
void RunDesignCase(std::span<const uint8_t> bytes);

// The bytes as the only design file of the directory, opened through the open dialog
// of a whole scripted run, then edited, saved, printed and quit with the pieces,
// doors and windows it holds; the run must end normally and what it saved must load.
void RunSessionCase(std::span<const uint8_t> bytes);

}  // namespace zar::fuzz
