#include "render/toolbar.h"

namespace zar {

void DrawToolbar() {}
void ClearDesign() {}
void RedrawScreen() {}

}  // namespace zar
