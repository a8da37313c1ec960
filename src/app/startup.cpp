#include "app/startup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/about_screen.h"
#include "editor/event_loop.h"
#include "editor/session.h"
#include "files/write_calls.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "model/scaling.h"
#include "platform/backend.h"
#include "platform/graph_init.h"
#include "render/toolbar.h"
#include "ui/backgrounds.h"
#include "ui/mouse.h"

namespace zar {
namespace {

void WriteLine(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

[[noreturn]] void Fail(const std::string& line) {
    WriteLine(line);
    ExitProgram(1);
}

void GraphicsInit() {
    InitGraph();
    int result = GraphResult();
    if (result != GrOk) {
        // The window system's own reason, where it gives one, says more than the code's
        // standard text (which is what the scripted screen reports).
        WriteLine("Chyba - pri inicializaci grafiky : " + GraphErrorText());
        if (result == GrFileNotFound) WriteLine("Nebyl nalezen ovladac pro Vasi grafickou kartu !");
        ExitProgram(1);
    }
    SetScreenLayout(static_cast<uint16_t>(GetMaxX()), static_cast<uint16_t>(GetMaxY()));
    DrawToolbar();
}

void MemoryCheck() {
    for (const Background& b : Backgrounds()) {
        if (b.Size() > CurrentBackend().LargestFreeBlock()) {
            CloseGraph();
            Fail("Chyba - malo pameti !");
        }
        b.buffer->assign(b.Size(), 0);
    }
}

}  // namespace

void ResetProgram() {
    ResetGfx();
    ResetPlatform();
    ResetModel();
    ResetUi();
    ResetFiles();
    ResetEditor();
}

void PrepareScreen() {
    InitGraph();
    SetScreenLayout(static_cast<uint16_t>(GetMaxX()), static_cast<uint16_t>(GetMaxY()));
    AllocateBackgrounds();
}

void ZarMain(int argc, char** argv) {
    ConfirmMode = !(argc > 1 && (std::strcmp(argv[1], "-n") == 0 || std::strcmp(argv[1], "-N") == 0));
    if (!MouseDetect()) {
        CloseGraph();
        Fail("Chyba - neni nainstalovan ovladac mysi !");
    }
    GraphicsInit();
    MemoryCheck();
    ClearDesignModel();
    if (ConfirmMode) AboutScreen();
    EventLoop();
}

}  // namespace zar
