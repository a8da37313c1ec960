// Stands in for the doors and windows until they land: leaves the design and the screen as they were.
#include "editor/commands.h"

namespace zar {

void DoorAction(int, uint16_t, uint16_t) {}
void WindowAction(int, uint16_t, uint16_t) {}
void WallAction(uint16_t, uint16_t) {}

}  // namespace zar
