/*
 * Carries out what a right click on the floor or on a piece of furniture offers: making, copying,
 * renaming, lifting, deleting and locking pieces. The commands work directly on the furniture list
 * of TheDesign, where a piece is known by its number, and they keep the screen in step by drawing
 * a piece in Black to erase it and in a colour to show it. New, copied and put-down pieces are
 * handed to DragPiece, which returns once the piece is placed or deleted. Deleting shifts the
 * later numbers down, so a number held across a drag or a deletion may name another piece
 * afterwards.
 */
#include "editor/furniture_commands.h"

#include <string>

#include "editor/confirm_mode.h"
#include "editor/drag.h"
#include "editor/menus.h"
#include "gfx/colours.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "model/design.h"
#include "render/plan.h"
#include "ui/boxes.h"
#include "ui/dialogs.h"
#include "ui/mouse.h"

namespace zar {

namespace {

PlanItem& Piece(int k) { return TheDesign.furniture[k]; }

void DrawIn(int k, uint8_t colour) {
    SetColor(colour);
    DrawFurniture(k);
}

void DrawNormal(int k) { DrawIn(k, IsLocked(Piece(k).StateCode) ? Blue : LightGreen); }

void DiscardLeftPresses() {
    uint16_t x, y;
    LastPress(LeftButton, x, y);
}

// The pointer goes to the newest piece, if there is one.
void PointerToLastPiece() {
    const ItemList& list = TheDesign.furniture;
    if (list.count == 0) return;
    // Pieces are numbered from 1, so the newest is at count itself. The pointer goes to its
    // centre: Left 100 and WidthPx 41 give 120.
    const PlanItem& last = list[list.count];
    SetMousePosition(static_cast<uint16_t>(last.Left + last.WidthPx / 2),
                     static_cast<uint16_t>(last.Top + last.HeightPx / 2));
}

bool RefusedWhenFull() {
    if (!TheDesign.furniture.Full()) return false;
    MessageBox("Chyba"_cp, "Více objektů už nelze vytvořit."_cp);
    return true;
}

// Both sides must be strictly smaller than the room's in the same orientation, as given or turned
// by a quarter. In a room of 400 x 300 a piece of 250 x 350 fits when turned, but 400 x 200 and
// 350 x 350 do not.
bool FitsInRoom(uint16_t width, uint16_t length) {
    const Room& room = TheDesign.room;
    return (width < room.WidthCm && length < room.HeightCm) || (width < room.HeightCm && length < room.WidthCm);
}

void NewFurniture() {
    if (RefusedWhenFull()) return;
    uint16_t width = 0, length = 0;
    if (!SizeDialog(1, "Nový nábytek"_cp, width, length)) return;
    // Anything under nine pixels could not show even its number.
    const double scale = TheDesign.room.ScaleFactor;
    // The limit is strict, so the message names one centimetre more than nine pixels cover: at 0.5
    // pixels per cm, 9 / 0.5 + 1 gives 19.
    const uint16_t least = PxToCm(9);
    if (!(width > least && length > least)) {
        MessageBox("Chyba"_cp, std::string("Minimální velikost je "_cp) + std::to_string(Nearest(9 / scale + 1)) + " cm.");
        return;
    }
    if (!FitsInRoom(width, length)) {
        MessageBox("Chyba"_cp, "Nový nábytek je větší než místnost."_cp);
        return;
    }
    // The slot is taken only after the checks have passed, so a refused size leaves the list as it
    // was.
    const int k = AppendItem(TheDesign.furniture);
    PlanItem& piece = Piece(k);
    piece.WidthCm = width;
    piece.HeightCm = length;
    piece.OffsetXCm = piece.OffsetYCm = 0;
    piece.WidthPx = CmToPx(width);
    piece.HeightPx = CmToPx(length);
    piece.Left = static_cast<uint16_t>((Extents.MaxX - piece.WidthPx) / 2);
    piece.Top = static_cast<uint16_t>((Extents.MaxY - piece.HeightPx) / 2);
    piece.Name.Set("Objekt " + std::to_string(k));
    piece.StateCode = 0;
    // DragPiece puts a piece down as soon as no button is held and its place is valid. A new piece
    // may therefore stay at the screen's centre; if that place is not valid, it follows the mouse.
    DragPiece(k);
    DiscardLeftPresses();
    PointerToLastPiece();
}

// The copy lies exactly on its source, so it must be dragged clear; it is never locked.
void CopyPiece(int k) {
    if (!RefusedWhenFull()) {
        const int j = AppendItem(TheDesign.furniture);
        Piece(j) = Piece(k);
        if (IsLocked(Piece(j).StateCode)) Piece(j).StateCode = Unlocked(Piece(j).StateCode);
        DragPiece(j);
    }
    // The source was highlighted while the menu was open and gets its colour back even when no
    // copy was made. Deleting the copy during its drag moves no other piece, as it is the last
    // one, so k still names the source.
    DrawNormal(k);
}

void RenamePiece(int k) {
    std::string name;
    if (NamingDialog(name)) {
        DrawIn(k, Black);  // the old name goes with it
        PlanItem& piece = Piece(k);
        piece.Name.Set(name);
        // Worked out after the new name is set, because LabelModeFor looks at the piece as it now
        // stands.
        piece.StateCode = WithLabelMode(piece.StateCode, LabelModeFor(piece));
    }
    DrawNormal(k);
}

void LiftOrPutDownPiece(int k) {
    PlanItem& piece = Piece(k);
    if (HoldState(piece.StateCode) == 1) {
        // Put down again, it has to find a place clear of the other furniture.
        piece.StateCode = PutDown(piece.StateCode);
        // DragPiece expects the piece to be gone from the screen and draws only its outline until
        // it is put down.
        DrawIn(k, Black);
        DragPiece(k);
    } else {
        piece.StateCode = Lifted(piece.StateCode);
        DrawIn(k, LightGreen);
    }
}

void DeletePiece(int k) {
    if (ConfirmMode && !YesNoBox("Potvrzení"_cp, "Opravdu smazat tento objekt ?"_cp)) {
        DrawIn(k, LightGreen);
        DiscardLeftPresses();
        PointerToLastPiece();
        return;
    }
    DeleteFurniture(k);
}

void LockOrUnlockPiece(int k) {
    PlanItem& piece = Piece(k);
    if (!IsLocked(piece.StateCode)) {
        // The event loop's left click looks past locked pieces, so this one cannot be dragged
        // until it is unlocked.
        piece.StateCode = Locked(piece.StateCode);
        DrawIn(k, Blue);
    } else {
        piece.StateCode = Unlocked(piece.StateCode);
        DrawIn(k, LightGreen);
    }
}

}  // namespace

void FloorAction(uint16_t x, uint16_t y) {
    ShowMouse(false);
    if (FloorMenu(x, y) == FloorChoice::NewPiece && TheDesign.room.RoomExists) NewFurniture();
    ShowMouse(true);
}

// The piece is LightCyan while its menu is open, so each branch has to redraw or remove it.
// Nothing after the switch may use k, since the piece may be gone by then.
void FurnitureAction(int k, uint16_t x, uint16_t y) {
    ShowMouse(false);
    DrawIn(k, LightCyan);
    switch (FurnitureMenu(x, y, k)) {
        case FurnitureChoice::Copy: CopyPiece(k); break;
        case FurnitureChoice::Rename: RenamePiece(k); break;
        case FurnitureChoice::LiftOrPutDown: LiftOrPutDownPiece(k); break;
        case FurnitureChoice::Delete: DeletePiece(k); break;
        case FurnitureChoice::LockOrUnlock: LockOrUnlockPiece(k); break;
        case FurnitureChoice::Nothing:
        case FurnitureChoice::None: DrawNormal(k); break;
    }
    DiscardLeftPresses();
    ShowMouse(true);
}

void DeleteFurniture(int k) {
    ItemList& list = TheDesign.furniture;
    SetColor(Black);
    DrawFurniture(k);
    // Each later piece is erased under its old number before it is copied down and drawn under the
    // new one. With five pieces and k = 3, piece 4 becomes 3, 5 becomes 4 and count drops to 4.
    // When k is the last piece the loop does not run and its slot keeps the old contents, which
    // the drag still reads to place the pointer.
    for (int i = k; i < list.count; ++i) {
        SetColor(Black);
        DrawFurniture(i + 1);
        list[i] = list[i + 1];
        SetColor(LightGreen);
        DrawFurniture(i);
    }
    list.count = static_cast<uint8_t>(list.count - 1);
}

}  // namespace zar
