#pragma once
// The built-in 16 x 16 icons, stored in column order (index c * 16 + r), 255 transparent.
#include <array>
#include <cstdint>

namespace zar {

using Icon = std::array<uint8_t, 256>;
inline constexpr uint8_t Transparent = 255;

enum IconIndex : int {
    IconCancel = 0, IconCopy, IconMeasure, IconDelete, IconMenu, IconMenuActive, IconQuit, IconOpen,
    IconSave, IconHelp, IconNewRoom, IconNewFurniture, IconDoor, IconDoorOpenFirst, IconDoorOpenSecond,
    IconWindow, IconRename, IconLift, IconPutDown, IconLock, IconUnlock, IconPrint, IconCount
};

extern const std::array<Icon, IconCount>& IconTable;
// The icon's name as used in code ("IconMeasure"), for review sheets.
const char* IconName(int index);

// Puts every opaque pixel of the icon at (x + c, y + r); does not touch the cursor.
void DrawIcon(uint16_t x, uint16_t y, const Icon& icon);
inline void DrawIcon(uint16_t x, uint16_t y, int index) { DrawIcon(x, y, IconTable[static_cast<std::size_t>(index)]); }

}  // namespace zar
