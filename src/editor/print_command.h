#pragma once

namespace zar {

// "Tisknout" and Alt+T: the print view, written as the design's picture. Entered and
// left with the mouse cursor hidden.
void PrintCommand();

}  // namespace zar
