#pragma once

namespace zar {

// Alt+M and the measuring icon: the distance between two points of the room, read out
// at the bottom of the screen while the second is chosen. Entered and left with the
// mouse cursor hidden.
void MeasureTool();

}  // namespace zar
