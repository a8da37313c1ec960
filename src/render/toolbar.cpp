#include "render/toolbar.h"

namespace zar {

void DrawToolbar() {}

}  // namespace zar
