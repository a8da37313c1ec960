#include "editor/help_command.h"

#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "platform/keyboard.h"
#include "render/help_page.h"
#include "render/toolbar.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace zar {

// Only the button is watched: keys and right presses made meanwhile stay pending for
// the event loop.
void HelpCommand() {
    ClearDevice();
    DrawHelpPage();
    PushButton(HelpBackX, HelpBackY, HelpBackWidth, "Zpět"_cp);
    ShowMouse(true);
    while (!(PressCount(LeftButton) > 0 && LastPressIn(HelpBackX, HelpBackY, HelpBackWidth, 20, LeftButton))) {
    }
    ShowMouse(false);
    PressedLook(HelpBackX, HelpBackY, HelpBackWidth);
    Delay(100);
    ClearDevice();
    DrawToolbar();
    if (TheDesign.room.RoomExists) RedrawScreen();
}

}  // namespace zar
