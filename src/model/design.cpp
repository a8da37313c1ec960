#include "model/design.h"

namespace zar {

Design TheDesign;

void ClearDesignModel() {
    TheDesign.furniture.count = 0;
    TheDesign.doors.count = 0;
    TheDesign.windows.count = 0;
    TheDesign.room.RoomExists = false;
    TheDesign.room.DesignNamed = false;
}

void ResetDesign() { TheDesign = Design{}; }

}  // namespace zar
