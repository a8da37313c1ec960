#pragma once
#include <cstdint>

namespace zar {

// The largest screen coordinates and the toolbar positions, set once at start-up.
struct ScreenLayout {
    uint16_t MaxX = 639, MaxY = 479;
    uint16_t MenuIconX = 609, MenuIconY = 449;
    uint16_t HelpIconX = 579, HelpIconY = 449;
    uint16_t MeasureIconX = 20, MeasureIconY = 449;
};
extern ScreenLayout Layout;
void SetScreenLayout(uint16_t maxX, uint16_t maxY);

// Fits a room of the two sizes (cm, at least one above 0) to the screen: the longer
// side horizontal, one scale for both, centred. Draws nothing.
void SetUpRoom(uint16_t first, uint16_t second);

}  // namespace zar
