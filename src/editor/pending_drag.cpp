// Stands in for dragging until it lands.
#include "editor/commands.h"
#include "model/design.h"
#include "platform/graphics.h"
#include "render/plan.h"

namespace zar {

void DragPiece(int k) {
    // The loop erased the piece before handing it over; put it back where it was.
    SetColor(IsLocked(TheDesign.furniture[k].StateCode) ? Blue : LightGreen);
    DrawFurniture(k);
}

}  // namespace zar
