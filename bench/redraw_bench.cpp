// How long a full redraw takes for a full ordinary design and for designs the loader
// accepts although no user could make them: doors far wider than any wall, whose
// swings reach tens of thousands of pixels off the screen.
// Usage: redraw-bench [SECONDS per figure, default 1]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "files/design_file.h"
#include "model/design.h"
#include "model/scaling.h"
#include "render/print_view.h"
#include "render/toolbar.h"
#include "script/headless_session.h"

namespace {

using namespace zar;

PlanItem Item(uint16_t widthCm, uint16_t heightCm, long left, long top, uint8_t state, const char* name = "") {
    PlanItem p;
    p.WidthCm = widthCm;
    p.HeightCm = heightCm;
    p.WidthPx = CmToPx(widthCm);
    p.HeightPx = CmToPx(heightCm);
    p.Left = static_cast<uint16_t>(left);
    p.Top = static_cast<uint16_t>(top);
    p.Name.Set(name);
    p.StateCode = state;
    return p;
}

// A 900 x 600 cm room with 30 named pieces (some locked), 30 open doors and 30 windows
// spread over the four walls.
void FullDesign() {
    ResetModel();
    SetScreenLayout(639, 479);
    SetUpRoom(900, 600);
    const Room& room = TheDesign.room;
    const uint16_t wall = PxToCm(WallBand);
    for (int k = 0; k < 30; ++k) {
        long left = room.Left + CmToPx(static_cast<uint16_t>(20 + (k % 6) * 145));
        long top = room.Top + CmToPx(static_cast<uint16_t>(20 + (k / 6) * 115));
        uint8_t state = static_cast<uint8_t>((k % 4 == 0 ? 20 : 0) + 2);
        TheDesign.furniture[AppendItem(TheDesign.furniture)] = Item(120, 90, left, top, state, "Skříň");
    }
    // Each wall gets its share of doors and windows, side by side along it.
    for (int k = 0; k < 60; ++k) {
        const auto side = static_cast<uint8_t>(1 + k % 4);
        const int slot = k / 4;
        const bool door = k % 2 == 0;
        const auto along = static_cast<uint16_t>(15 + slot * 55);
        const uint16_t width = 45;
        PlanItem p;
        switch (side) {
            case WallTop: p = Item(width, wall, room.Left + CmToPx(along), room.Top - WallBand, side); break;
            case WallBottom: p = Item(width, wall, room.Left + CmToPx(along), room.Top + room.HeightPx, side); break;
            case WallLeft: p = Item(wall, width, room.Left - WallBand, room.Top + CmToPx(along % 560), side); break;
            default: p = Item(wall, width, room.Left + room.WidthPx, room.Top + CmToPx(along % 560), side); break;
        }
        if (door) {
            p.StateCode = static_cast<uint8_t>(side + 10 * (1 + slot % 2));
            TheDesign.doors[AppendItem(TheDesign.doors)] = p;
        } else {
            TheDesign.windows[AppendItem(TheDesign.windows)] = p;
        }
    }
    TheDesign.room.RoomExists = true;
}

// A 100 x 1 cm room with 30 open doors 65,535 cm wide and long on all walls and with
// both swings: every swing lies wholly off the screen, every jamb runs far beyond it.
void WideDoorsDesign() {
    ResetModel();
    SetScreenLayout(639, 479);
    SetUpRoom(100, 1);
    const Room& room = TheDesign.room;
    for (int k = 0; k < 30; ++k) {
        const auto side = static_cast<uint8_t>(1 + k % 4);
        const auto swing = static_cast<uint8_t>(1 + (k / 4) % 2);
        TheDesign.doors[AppendItem(TheDesign.doors)] =
            Item(65535, 65535, room.Left + k * 10, room.Top - WallBand, static_cast<uint8_t>(side + 10 * swing));
    }
    TheDesign.room.RoomExists = true;
}

// The same room with 30 doors whose stored places put their hinges far off the screen
// and whose swings, tens of thousands of pixels in radius, cross it.
void CrossingSwingsDesign() {
    ResetModel();
    SetScreenLayout(639, 479);
    SetUpRoom(100, 1);
    for (int k = 0; k < 30; ++k) {
        // A right-wall door hinged at (x, y) swings from (x - r, y) downwards and left.
        const auto r = static_cast<uint16_t>(15000 + k * 300);
        PlanItem p = Item(1, static_cast<uint16_t>(r / TheDesign.room.ScaleFactor), 0, 20 + k * 10, WallRight + 10);
        p.Left = static_cast<uint16_t>(std::min<long>(p.HeightPx + 20 + k * 15, 65535));
        TheDesign.doors[AppendItem(TheDesign.doors)] = p;
    }
    TheDesign.room.RoomExists = true;
}

// Saves the design and puts it back through the loader, so that what is timed is a
// design the program accepts from a file.
bool ThroughTheFile(const char* baseName) {
    if (WriteDesignFile(baseName) != FileError::None) return false;
    DesignFileContents contents;
    if (ReadDesignFile(baseName, contents) != FileError::None) return false;
    ResetModel();
    SetScreenLayout(639, 479);
    TakeDesign(contents);
    TheDesign.room.RoomExists = true;
    return true;
}

// Milliseconds per call: the best of five rounds of about a fifth of the time each.
template <typename Draw>
double MsPer(Draw draw, double seconds) {
    using Clock = std::chrono::steady_clock;
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
        long calls = 0;
        auto start = Clock::now();
        double elapsed = 0;
        do {
            draw();
            ++calls;
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        } while (elapsed < seconds / 5);
        best = std::min(best, elapsed * 1000 / calls);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::max(0.05, std::atof(argv[1])) : 1.0;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zar-redraw-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    HeadlessSession session;

    struct Case {
        const char* name;
        void (*build)();
        const char* what;
    };
    const Case cases[] = {
        {"full", FullDesign, "900 x 600 cm, 30 pieces, 30 open doors, 30 windows"},
        {"wide", WideDoorsDesign, "100 x 1 cm, 30 open doors 65535 cm wide, swings off the screen"},
        {"crossing", CrossingSwingsDesign, "100 x 1 cm, 30 doors hinged off the screen, swings crossing it"},
    };
    double plan[3] = {}, print[3] = {};
    int status = 0;
    for (int i = 0; i < 3; ++i) {
        cases[i].build();
        if (!ThroughTheFile(cases[i].name)) {
            std::fprintf(stderr, "redraw-bench: the %s design did not go through its file\n", cases[i].name);
            status = 1;
            continue;
        }
        plan[i] = MsPer(RedrawScreen, seconds);
        print[i] = MsPer(DrawPrintView, seconds);
        std::printf("%-9s %-64s redraw %9.3f ms   print view %9.3f ms\n", cases[i].name, cases[i].what, plan[i],
                    print[i]);
    }
    for (int i = 1; i < 3; ++i)
        if (plan[0] > 0 && print[0] > 0)
            std::printf("ratio %s / full: redraw %.2f, print view %.2f\n", cases[i].name, plan[i] / plan[0],
                        print[i] / print[0]);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(dir);
    return status;
}
