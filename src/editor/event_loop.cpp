#include "editor/event_loop.h"

#include "editor/commands.h"
#include "editor/history.h"
#include "editor/paper_command.h"
#include "editor/unsaved_work.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "model/placement.h"
#include "model/scaling.h"
#include "platform/close_request.h"
#include "platform/keyboard.h"
#include "render/icons.h"
#include "render/plan.h"
#include "ui/mouse.h"

namespace zar {

bool ExtendedKeyPending = false;

namespace {

// Scan codes of the extended keys the loop acts on, after the main menu's entries and
// "Měření:".
constexpr uint8_t ScanAltN = LetterScanCode('n'), ScanAltO = LetterScanCode('o'), ScanAltU = LetterScanCode('u'),
                  ScanAltJ = LetterScanCode('j'), ScanAltT = LetterScanCode('t'), ScanAltK = LetterScanCode('k'),
                  ScanAltM = LetterScanCode('m');
// Alt+P, the plan on paper, which the main menu does not offer.
constexpr uint8_t ScanAltP = LetterScanCode('p');

void MenuIconShows(int icon) { DrawIcon(Layout.MenuIconX, Layout.MenuIconY, icon); }

// A main-menu command shows the active menu icon while it runs.
void RunWithActiveIcon(void (*command)()) {
    MenuIconShows(IconMenuActive);
    command();
    MenuIconShows(IconMenu);
}

void ExtendedKey(uint8_t scan) {
    ShowMouse(false);
    switch (scan) {
        case ScanF1: HelpCommand(); break;
        case ScanF10: RunWithActiveIcon(MainMenuCommand); break;
        case ScanAltN: RunWithActiveIcon(NewRoom); break;
        case ScanAltO: RunWithActiveIcon(OpenCommand); break;
        case ScanAltU: RunWithActiveIcon(SaveCommand); break;
        case ScanAltJ: RunWithActiveIcon(SaveAsCommand); break;
        case ScanAltK: RunWithActiveIcon(QuitCommand); break;
        case ScanAltT:
            if (TheDesign.room.RoomExists) PrintCommand();
            MenuIconShows(IconMenu);
            break;
        case ScanAltP:
            if (TheDesign.room.RoomExists) PaperCommand();
            MenuIconShows(IconMenu);
            break;
        case ScanAltM:
            if (TheDesign.room.RoomExists) MeasureTool();
            break;
        default: MenuIconShows(IconMenu); break;
    }
    ShowMouse(true);
}

// Returns true when the key ended the turn.
bool Keyboard() {
    if (!KeyPressed()) return false;
    uint8_t code = ReadKey();
    if (ExtendedKeyPending) {
        ExtendedKeyPending = false;
        ExtendedKey(code);
        return true;
    }
    if (code == ExtendedPrefix) {
        ExtendedKeyPending = true;
        return true;
    }
    // With nothing to undo or redo these are ordinary characters, ignored as all others.
    if (code == KeyCtrlZ) return Undo();
    if (code == KeyCtrlY) return Redo();
    return false;
}

// The click squares of the toolbar icons: 21 x 21 pixels from the icon's corner.
constexpr uint16_t IconSquareSide = 20;

bool IconSquare(uint16_t x, uint16_t y) { return LastPressIn(x, y, IconSquareSide, IconSquareSide, LeftButton); }

// Returns true when the click ended the turn.
bool LeftButtonTurn() {
    if (PressCount(LeftButton) == 0) return false;
    uint16_t px, py;
    LastPress(LeftButton, px, py);
    if (IconSquare(Layout.HelpIconX, Layout.HelpIconY)) {
        ShowMouse(false);
        HelpCommand();
        ShowMouse(true);
        return true;
    }
    if (IconSquare(Layout.MeasureIconX, Layout.MeasureIconY) && TheDesign.room.RoomExists) {
        ShowMouse(false);
        MeasureTool();
        ShowMouse(true);
        return true;
    }
    if (IconSquare(Layout.MenuIconX, Layout.MenuIconY)) {
        ShowMouse(false);
        MainMenuCommand();
        MenuIconShows(IconMenu);
        ShowMouse(true);
        return true;
    }
    // Locked pieces are transparent to the left button.
    uint8_t k = FurnitureAt(1, px, py);
    while (k != NoItem && IsLocked(TheDesign.furniture[k].StateCode)) k = FurnitureAt(k + 1, px, py);
    if (k == NoItem) return false;
    ShowMouse(false);
    SetColor(Black);
    DrawFurniture(k);
    DragPiece(k);
    ShowMouse(true);
    return true;
}

void RightButtonTurn() {
    if (PressCount(RightButton) == 0) return;
    uint16_t x, y;
    LastPress(RightButton, x, y);
    ShowMouse(false);
    if (uint8_t k = FurnitureAt(1, x, y); k != NoItem) FurnitureAction(k, x, y);
    else if (uint8_t d = DoorAt(x, y); d != NoItem) DoorAction(d, x, y);
    else if (uint8_t w = WindowAt(x, y); w != NoItem) WindowAction(w, x, y);
    else if (WallBandAt(x, y) != Band::None) WallAction(x, y);
    else if (TheDesign.room.RoomExists) FloorAction(x, y);
    ShowMouse(true);
}

void Turn() {
    // A close request made in a drag, a box, a dialog or a menu has waited for the
    // loop; here it asks as the quit key does.
    if (TakeCloseRequest()) {
        ExtendedKey(ScanAltK);
        return;
    }
    if (Keyboard()) return;
    if (LeftButtonTurn()) return;
    RightButtonTurn();
}

}  // namespace

void EventLoop() {
    ShowMouse(true);
    KeepUnsavedWork();
    for (;;) {
        DelayTurn(150);
        // A turn runs one command at most: what it changed in the design is one step.
        WatchForChange();
        Turn();
        KeepChange();
        KeepUnsavedWork();
    }
}

}  // namespace zar
