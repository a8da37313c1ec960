/*
 * Replaces the design with an empty room, doing all the asking and checking before anything is
 * cleared.
 */
#include "editor/new_room.h"

#include "editor/confirm_mode.h"
#include "editor/history.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "model/scaling.h"
#include "render/icons.h"
#include "render/plan.h"
#include "render/toolbar.h"
#include "ui/boxes.h"
#include "ui/dialogs.h"

namespace zar {

namespace {

// Puts the menu icon back in the toolbar once the box is closed.
void Refuse(std::string_view text) {
    MessageBox("Chyba"_cp, text);
    DrawIcon(Toolbar().MenuIconX, Toolbar().MenuIconY, IconMenu);
}

}  // namespace

void ClearDesign() {
    ClearDesignModel();
    ForgetHistory();
    ClearDevice();
    DrawToolbar();
}

void NewRoom() {
    Room& room = TheDesign.room;
    if (room.RoomExists && ConfirmMode && !YesNoBox("Potvrzení"_cp, "Vytvořit novou místnost ?"_cp)) {
        DrawIcon(Toolbar().MenuIconX, Toolbar().MenuIconY, IconMenu);
        return;
    }
    uint16_t width = 0, length = 0;
    if (!SizeDialog(1, "Nová místnost"_cp, width, length)) return;
    // Must come before the ratio, which divides by the smaller side.
    if (width == 0 || length == 0) {
        Refuse("Rozměry místnosti musí být větší než 0."_cp);
        return;
    }
    // Longer side over shorter, in floating point: 500 x 5 gives exactly 100 and passes, 501 x 5
    // gives 100.2 and is refused.
    double ratio = width > length ? double(width) / length : double(length) / width;
    if (ratio > 100) {
        Refuse("Příliš velký poměr rozměrů místnosti."_cp);
        return;
    }
    // Clearing comes first, since it would otherwise wipe the room just set up.
    ClearDesign();
    SetUpRoom(width, length);
    DrawRoom(true);
    room.RoomExists = true;
    room.DesignNamed = false;
}

}  // namespace zar
