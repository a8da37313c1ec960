#pragma once
// Designs built in memory with the model's own operations, for the benches and the
// fuzzers' seeds: an ordinary full one, and hostile ones that the loader accepts
// although no user could make them. Each replaces the current design.
#include <string>

namespace zar::samples {

// 900 x 600 cm, 30 named pieces (some locked), 30 open doors and 30 windows.
void FullDesign();
// 100 x 1 cm with 30 open doors 65,535 cm wide and long on all walls, both swings:
// every swing lies wholly off the screen, every jamb runs far beyond it.
void WideDoorsDesign();
// 100 x 1 cm with 30 doors hinged far off the screen whose swings, tens of thousands of
// pixels in radius, cross it.
void CrossingSwingsDesign();

// The design file baseName.rzv made the current design as the program takes an opened
// one, on the 640 x 480 screen; false when it does not load.
bool FromTheFile(const std::string& baseName);
// Saves the current design as baseName.rzv and takes it back from the file, so that
// what a bench measures is a design the program accepts from a file.
bool ThroughTheFile(const std::string& baseName);

}  // namespace zar::samples
