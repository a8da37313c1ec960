#include "editor/event_loop.h"

#include "platform/keyboard.h"
#include "ui/mouse.h"

namespace zar {

// Until the commands land, the loop only keeps the window alive.
void EventLoop() {
    ShowMouse(true);
    for (;;) {
        Delay(150);
        while (KeyPressed()) ReadKey();
        PressCount(LeftButton);
        PressCount(RightButton);
    }
}

}  // namespace zar
