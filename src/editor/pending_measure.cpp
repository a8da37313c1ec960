// Stands in for the measuring tool until they land: leaves the design and the screen as they were.
#include "editor/commands.h"

namespace zar {

void MeasureTool() {}

}  // namespace zar
