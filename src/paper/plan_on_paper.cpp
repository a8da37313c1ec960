#include "paper/plan_on_paper.h"

#include <algorithm>

#include "gfx/cp852.h"
#include "model/design.h"
#include "model/placement.h"
#include "paper/paper_text.h"

namespace zar {
namespace {

bool AlongX(uint8_t wall) { return wall == WallTop || wall == WallBottom; }

PaperOpening OpeningOf(const PlanItem& item, bool door) {
    PaperOpening o;
    o.wall = WallSide(item.StateCode);
    o.along = AlongX(o.wall) ? item.OffsetXCm : item.OffsetYCm;
    o.width = AlongX(o.wall) ? item.WidthCm : item.HeightCm;
    const uint8_t swing = SwingState(item.StateCode);
    o.swing = door && swing <= 2 ? swing : 0;
    return o;
}

// The pixel position turned back into centimetres, kept off the walls: a piece the
// screen shows inside would otherwise touch a wall by the rounding of its pixels.
double Within(double cm, uint16_t size, uint16_t room) { return std::clamp(cm, 0.0, std::max(0.0, static_cast<double>(room) - size)); }

}  // namespace

std::string PlanTitle() {
    const Room& room = TheDesign.room;
    return room.DesignNamed ? PaperTextOfFileName(room.DesignFileName) : "Návrh bez jména";
}

PlanOnPaper CurrentPlan() {
    const Room& room = TheDesign.room;
    PlanOnPaper plan;
    plan.widthCm = room.WidthCm;
    plan.heightCm = room.HeightCm;
    plan.title = PlanTitle();
    for (int k = 1; k <= TheDesign.furniture.count; ++k) {
        const PlanItem& item = TheDesign.furniture[k];
        PaperPiece piece;
        piece.number = k;
        piece.name = PaperTextOfCp852(item.Name.Str());
        piece.widthCm = item.WidthCm;
        piece.heightCm = item.HeightCm;
        piece.inRoom = PieceInsideRoom(k);
        if (piece.inRoom) {
            piece.x = Within((item.Left - room.Left) / room.ScaleFactor, item.WidthCm, room.WidthCm);
            piece.y = Within((item.Top - room.Top) / room.ScaleFactor, item.HeightCm, room.HeightCm);
        }
        plan.pieces.push_back(piece);
    }
    for (int k = 1; k <= TheDesign.doors.count; ++k) plan.doors.push_back(OpeningOf(TheDesign.doors[k], true));
    for (int k = 1; k <= TheDesign.windows.count; ++k) plan.windows.push_back(OpeningOf(TheDesign.windows[k], false));
    return plan;
}

}  // namespace zar
