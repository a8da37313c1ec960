#pragma once

namespace zar {

// The three toolbar icons: menu, help, measure.
void DrawToolbar();
// Clears the screen and draws the toolbar and the whole plan from the model.
void RedrawScreen();

}  // namespace zar
