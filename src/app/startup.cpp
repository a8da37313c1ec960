#include "app/startup.h"

#include <cstdio>
#include <string>

#include "app/about_screen.h"
#include "app/command_line.h"
#include "editor/confirm_mode.h"
#include "editor/event_loop.h"
#include "editor/file_commands.h"
#include "editor/main_menu_commands.h"
#include "editor/recovery_offer.h"
#include "files/file_names.h"
#include "files/file_replacement.h"
#include "files/recovery_file.h"
#include "files/write_calls.h"
#include "gfx/cp852.h"
#include "gfx/graphics.h"
#include "gfx/screen_extents.h"
#include "model/design.h"
#include "platform/backend.h"
#include "platform/graph_init.h"
#include "render/toolbar.h"
#include "ui/backgrounds.h"
#include "ui/boxes.h"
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
    ReadScreenExtents();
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

// A design named on the command line opens as if chosen in the open dialog of its own
// directory, which becomes the current one: saving and exporting write next to it.
// Unsaved work that an earlier run kept of that design (or, with none named, of any) is
// offered first.
void StartWithDesign(const std::string& path) {
    std::string baseName;
    const bool entered = !path.empty() && EnterDesignDirectory(path, baseName);
    // Saves killed part way left their temporary files; none of this run's is there yet.
    RemoveLeftoverTemporaries(".");
    if (!StateFolder().empty()) RemoveLeftoverTemporaries(StateFolder());
    if (path.empty()) OfferLatestUnsavedWork();
    else if (!entered) MessageBox("Chyba"_cp, DesignFileMessage(FileError::CannotOpen));
    else if (!OfferUnsavedWork(baseName)) OpenDesign(baseName);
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
    ReadScreenExtents();
    AllocateBackgrounds();
}

void ZarMain(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Help:
            std::fputs(UsageText().c_str(), stdout);
            ExitProgram(0);
        case CommandLine::Version:
            WriteLine(VersionLine());
            ExitProgram(0);
        case CommandLine::Wrong:
            std::fflush(stdout);
            std::fprintf(stderr, "%s\n", line.wrong.c_str());
            ExitProgram(2);
        case CommandLine::Run: break;
    }
    ConfirmMode = line.confirm;
    if (!MouseDetect()) {
        CloseGraph();
        Fail("Chyba - neni nainstalovan ovladac mysi !");
    }
    GraphicsInit();
    MemoryCheck();
    ClearDesignModel();
    if (ConfirmMode) AboutScreen();
    StartWithDesign(line.design);
    EventLoop();
}

}  // namespace zar
