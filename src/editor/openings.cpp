// Doors and windows: adding one from the wall menu, opening, closing and deleting a
// door, deleting a window.
#include "editor/openings.h"

#include "editor/confirm_mode.h"
#include "editor/menus.h"
#include "gfx/colours.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "model/placement.h"
#include "render/plan.h"
#include "render/toolbar.h"
#include "ui/boxes.h"
#include "ui/dialogs.h"
#include "ui/mouse.h"

namespace zar {
namespace {

// The wall a click chose and whether the distance runs from that wall's far corner
// (right or bottom) rather than its near one (left or top).
struct WallHalf {
    uint8_t wall = 0;
    bool fromFarCorner = false;
};

// A click on a band's split line goes to the left or upper half.
WallHalf HalfAt(Band band, uint16_t x, uint16_t y) {
    const Room& room = TheDesign.room;
    bool pastMiddleX = x > room.Left + room.WidthPx / 2;
    bool pastMiddleY = y > room.Top + room.HeightPx / 2;
    switch (band) {
        case Band::Top: return {WallTop, pastMiddleX};
        case Band::Left: return {WallLeft, pastMiddleY};
        case Band::Right: return {WallRight, pastMiddleY};
        case Band::Bottom: return {WallBottom, pastMiddleX};
        case Band::None: break;
    }
    return {};
}

bool AlongX(uint8_t wall) { return wall == WallTop || wall == WallBottom; }

// Every field of an opening `width` cm wide, `distance` cm from the corner of its half;
// the caller has made sure it fits on the wall, so no offset goes below zero.
PlanItem OpeningOn(WallHalf half, uint16_t width, uint16_t distance) {
    const Room& room = TheDesign.room;
    const uint16_t tw = PxToCm(WallBand);  // the wall's thickness in cm
    const uint16_t wallCm = AlongX(half.wall) ? room.WidthCm : room.HeightCm;
    const auto along = static_cast<uint16_t>(half.fromFarCorner ? wallCm - distance - width : distance);
    PlanItem item;
    item.WidthCm = AlongX(half.wall) ? width : tw;
    item.HeightCm = AlongX(half.wall) ? tw : width;
    switch (half.wall) {
        case WallTop: item.OffsetXCm = along; item.OffsetYCm = tw; break;
        case WallLeft: item.OffsetXCm = tw; item.OffsetYCm = along; break;
        case WallRight: item.OffsetXCm = room.WidthCm; item.OffsetYCm = along; break;
        default: item.OffsetXCm = along; item.OffsetYCm = room.HeightCm; break;
    }
    item.WidthPx = CmToPx(item.WidthCm);
    item.HeightPx = CmToPx(item.HeightCm);
    item.Left = static_cast<uint16_t>(half.wall == WallLeft ? room.Left - CmToPx(item.OffsetXCm)
                                                            : room.Left + CmToPx(item.OffsetXCm));
    item.Top = static_cast<uint16_t>(half.wall == WallTop ? room.Top - CmToPx(item.OffsetYCm)
                                                          : room.Top + CmToPx(item.OffsetYCm));
    item.StateCode = half.wall;  // a new door is closed
    return item;
}

struct OpeningKind {
    ItemList& list;
    std::string_view title;
    std::string_view listFull;
    std::string_view tooLong;
    void (*draw)(int k);
};

void DrawNewDoor(int k) { DrawDoor(k, Yellow, Black); }
void DrawNewWindow(int k) { DrawWindow(k, LightCyan, Black); }

void AddOpening(const OpeningKind& kind, uint16_t x, uint16_t y) {
    if (kind.list.Full()) {
        MessageBox("Chyba"_cp, kind.listFull);
        return;
    }
    uint16_t width = 0, distance = 0;
    if (!SizeDialog(2, kind.title, width, distance)) return;
    WallHalf half = HalfAt(WallBandAt(x, y), x, y);
    const Room& room = TheDesign.room;
    const int wallCm = AlongX(half.wall) ? room.WidthCm : room.HeightCm;
    if (int{width} + distance > wallCm) {
        MessageBox("Chyba"_cp, kind.tooLong);
        return;
    }
    int k = AppendItem(kind.list);
    kind.list[k] = OpeningOn(half, width, distance);
    kind.draw(k);
}

// Asks before deleting when confirmations are on; a "Ne" also drops a left press
// made while the question was open.
bool DeletionConfirmed() {
    if (!ConfirmMode) return true;
    if (YesNoBox("Potvrzení"_cp, "Opravdu smazat tento objekt ?"_cp)) return true;
    uint16_t px, py;
    LastPress(LeftButton, px, py);
    return false;
}

// Draws the swing of `mode` (both, in Black, to close) and gives the door that state.
void Swing(int k, uint8_t colour, uint8_t mode) {
    SetColor(colour);
    DrawDoorSwing(k, mode);
    PlanItem& door = TheDesign.doors[k];
    door.StateCode = WithSwing(door.StateCode, mode);
}

}  // namespace

void WallAction(uint16_t x, uint16_t y) {
    ShowMouse(false);
    // Without a room the bands are only where the last room was; nothing shows there.
    if (!TheDesign.room.RoomExists || WallBandAt(x, y) == Band::None) return;
    switch (WallMenu(x, y)) {
        case WallChoice::NewDoor:
            AddOpening({TheDesign.doors, "Nové dveře"_cp, "Více dveří už nelze vytvořit."_cp,
                        "Dveře se na tuto stěnu nevejdou."_cp, DrawNewDoor},
                       x, y);
            break;
        case WallChoice::NewWindow:
            AddOpening({TheDesign.windows, "Nové okno"_cp, "Více oken už nelze vytvořit."_cp,
                        "Okno se na tuto stěnu nevejde."_cp, DrawNewWindow},
                       x, y);
            break;
        default: break;
    }
}

void DoorAction(int k, uint16_t x, uint16_t y) {
    ShowMouse(false);
    DrawDoorOutline(k, LightCyan);
    switch (DoorMenu(x, y, k)) {
        case DoorChoice::OpenFirst: Swing(k, Yellow, 1); break;
        case DoorChoice::OpenSecond: Swing(k, Yellow, 2); break;
        case DoorChoice::Close: Swing(k, Black, 0); break;
        case DoorChoice::Delete:
            DrawDoorOutline(k, Blue);
            if (!DeletionConfirmed()) break;
            DeleteItem(TheDesign.doors, k);
            RedrawScreen();
            return;
        default: break;
    }
    DrawDoorOutline(k, Yellow);
}

void WindowAction(int k, uint16_t x, uint16_t y) {
    ShowMouse(false);
    DrawWindowOutline(k, LightCyan);
    if (WindowMenu(x, y, k) == WindowChoice::Delete && DeletionConfirmed()) {
        DeleteItem(TheDesign.windows, k);
        RedrawScreen();
        return;
    }
    DrawWindowOutline(k, LightCyan);
}

}  // namespace zar
