// Commands whose own work has not landed yet: each leaves the design and the screen as
// they were, so that the event loop can already reach it.
#include "editor/commands.h"
#include "model/design.h"
#include "platform/graphics.h"
#include "render/plan.h"

namespace zar {

void HelpCommand() {}
void MeasureTool() {}
void OpenCommand() {}
void SaveCommand() {}
void SaveAsCommand() {}
void PrintCommand() {}

void DragPiece(int k) {
    // The loop erased the piece before handing it over; put it back where it was.
    SetColor(IsLocked(TheDesign.furniture[k].StateCode) ? Blue : LightGreen);
    DrawFurniture(k);
}

void FurnitureAction(int, uint16_t, uint16_t) {}
void DoorAction(int, uint16_t, uint16_t) {}
void WindowAction(int, uint16_t, uint16_t) {}
void WallAction(uint16_t, uint16_t) {}
void FloorAction(uint16_t, uint16_t) {}

}  // namespace zar
