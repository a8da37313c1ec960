#pragma once

namespace zar {

// The three toolbar icons: menu, help, measure.
void DrawToolbar();

}  // namespace zar
