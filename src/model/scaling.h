#pragma once
#include <cstdint>

namespace zar {

// Fits a room of the two sizes (cm, at least one above 0) to the screen's extents: the
// longer side horizontal, one scale for both, centred. Draws nothing.
void SetUpRoom(uint16_t first, uint16_t second);

}  // namespace zar
