// Stands in for the picture export until they land: leaves the design and the screen as they were.
#include "editor/commands.h"

namespace zar {

void PrintCommand() {}

}  // namespace zar
