// Stands in for the furniture commands until they land: leaves the design and the screen as they were.
#include "editor/commands.h"

namespace zar {

void FurnitureAction(int, uint16_t, uint16_t) {}
void FloorAction(uint16_t, uint16_t) {}

}  // namespace zar
