#include "paper/plan_on_paper.h"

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

// The design's name for the title: its file's base name, or a text saying it has none.
std::string PlanTitle() {
    const Room& room = TheDesign.room;
    return room.DesignNamed ? PaperTextOfFileName(room.DesignFileName) : "Návrh bez jména";
}

}  // namespace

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
        // A piece the screen shows strictly inside stays inside on paper: its pixel size
        // is its size rounded once, less than a pixel's worth of centimetres away.
        if (piece.inRoom) {
            piece.x = (item.Left - room.Left) / room.ScaleFactor;
            piece.y = (item.Top - room.Top) / room.ScaleFactor;
        }
        plan.pieces.push_back(piece);
    }
    for (int k = 1; k <= TheDesign.doors.count; ++k) plan.doors.push_back(OpeningOf(TheDesign.doors[k], true));
    for (int k = 1; k <= TheDesign.windows.count; ++k) plan.windows.push_back(OpeningOf(TheDesign.windows[k], false));
    return plan;
}

}  // namespace zar
