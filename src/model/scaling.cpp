#include "model/scaling.h"

namespace zar {

ScreenLayout Layout;

void SetScreenLayout(uint16_t maxX, uint16_t maxY) {
    Layout.MaxX = maxX;
    Layout.MaxY = maxY;
    Layout.MenuIconX = static_cast<uint16_t>(maxX - 30);
    Layout.MenuIconY = static_cast<uint16_t>(maxY - 30);
    Layout.HelpIconX = static_cast<uint16_t>(maxX - 60);
    Layout.HelpIconY = static_cast<uint16_t>(maxY - 30);
    Layout.MeasureIconX = 20;
    Layout.MeasureIconY = static_cast<uint16_t>(maxY - 30);
}

}  // namespace zar
