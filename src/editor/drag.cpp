#include "editor/drag.h"

#include <utility>

#include "editor/furniture_commands.h"
#include "gfx/colours.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "model/design.h"
#include "model/placement.h"
#include "platform/keyboard.h"
#include "render/frame.h"
#include "render/plan.h"
#include "render/toolbar.h"
#include "ui/boxes.h"
#include "ui/mouse.h"

namespace zar {

namespace {

PlanItem& Piece(int k) { return TheDesign.furniture[k]; }

void PointerToCentre(const PlanItem& piece) {
    SetMousePosition(static_cast<uint16_t>(piece.Left + piece.WidthPx / 2),
                     static_cast<uint16_t>(piece.Top + piece.HeightPx / 2));
}

// Esc during a drag always asks, whatever the confirmation setting; true when the piece
// is gone.
bool EscDeletes(int k) {
    if (!YesNoBox("Potvrzení"_cp, "Opravdu smazat tento objekt ?"_cp)) return false;
    DragOutline(k);
    DeleteFurniture(k);
    // Number k is now the piece that moved down, or the deleted one's old slot.
    PointerToCentre(Piece(k));
    return true;
}

// A step that would push the piece over a screen edge is dropped for that axis, not
// clamped.
void MoveBy(PlanItem& piece, long dx, long dy) {
    const long left = long{piece.Left} + dx;
    if (left >= 0 && left + piece.WidthPx <= Extents.MaxX) piece.Left = static_cast<uint16_t>(left);
    const long top = long{piece.Top} + dy;
    if (top >= 0 && top + piece.HeightPx <= Extents.MaxY) piece.Top = static_cast<uint16_t>(top);
}

// A quarter turn about the top-left corner, if the turned piece fits on the screen.
void Rotate(int k) {
    PlanItem& piece = Piece(k);
    if (!(long{piece.Top} + piece.WidthPx < Extents.MaxY && long{piece.Left} + piece.HeightPx < Extents.MaxX)) return;
    DragOutline(k);
    std::swap(piece.WidthPx, piece.HeightPx);
    std::swap(piece.WidthCm, piece.HeightCm);
    // Only the two laid-out modes follow the turn; a piece never named keeps showing
    // only its number, and any other digit read from a file is left as it is.
    if (const uint8_t mode = LabelMode(piece.StateCode); mode == 1 || mode == 2)
        piece.StateCode = WithLabelMode(piece.StateCode, LabelModeFor(piece));
    DragOutline(k);
}

}  // namespace

void DragOutline(int k) {
    const PlanItem& piece = Piece(k);
    SetColor(PlacementValid(k, ToolbarAreas()) ? LightGreen : LightRed);
    SetWriteMode(XorPut);
    DrawFrame(piece.Left, piece.Top, piece.WidthPx, piece.HeightPx);
    SetWriteMode(CopyPut);
}

void DragPiece(int k) {
    int16_t dx, dy;
    MouseMotion(dx, dy);  // movement made before the drag does not count
    DragOutline(k);
    for (;;) {
        if (KeyPressed() && ReadKey() == KeyEsc && EscDeletes(k)) return;
        MouseMotion(dx, dy);
        if (dx != 0 || dy != 0) {
            DragOutline(k);
            MoveBy(Piece(k), dx, dy);
            DragOutline(k);
        }
        if (PressCount(RightButton) > 0) Rotate(k);
        if (NoButtonDown() && PlacementValid(k, ToolbarAreas())) {
            PointerToCentre(Piece(k));
            SetColor(LightGreen);
            DrawFurniture(k);  // over the last outline, which uses the same pixels
            return;
        }
    }
}

}  // namespace zar
