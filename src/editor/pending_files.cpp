// Stands in for the design files until they land: leaves the design and the screen as they were.
#include "editor/commands.h"

namespace zar {

void OpenCommand() {}
void SaveCommand() {}
void SaveAsCommand() {}

}  // namespace zar
