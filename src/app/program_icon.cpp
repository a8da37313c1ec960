/*
 * Pairs the desktop icon's pixels with the size they were drawn at.
 */
#include "app/program_icon.h"

#include "render/desktop_icon.h"

namespace zar {

WindowIcon ProgramIcon() { return {ProgramIconSize, IconRgba(IconTable[DesktopIcon], ProgramIconSize)}; }

}  // namespace zar
