// Stands in for the help screen until they land: leaves the design and the screen as they were.
#include "editor/commands.h"

namespace zar {

void HelpCommand() {}

}  // namespace zar
