#pragma once
// Designs built in memory with the model's own operations, for the redraw bench and the
// fuzzers' seeds: an ordinary full one, and hostile ones that the loader accepts
// although no user could make them. Each replaces the current design.
namespace zar::samples {

// 900 x 600 cm, 30 named pieces (some locked), 30 open doors and 30 windows.
void FullDesign();
// 100 x 1 cm with 30 open doors 65,535 cm wide and long on all walls, both swings:
// every swing lies wholly off the screen, every jamb runs far beyond it.
void WideDoorsDesign();
// 100 x 1 cm with 30 doors hinged far off the screen whose swings, tens of thousands of
// pixels in radius, cross it.
void CrossingSwingsDesign();

}  // namespace zar::samples
