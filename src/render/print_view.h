#pragma once
// The print view: the plan in white on black with a caption, the picture's content.

namespace zar {

// Draws the print view over the whole screen; the design is left as it was.
void DrawPrintView();

}  // namespace zar
