#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/design_file.h"
#include "fuzz/fuzz_cases.h"
#include "fuzz/fuzz_check.h"
#include "gfx/graphics.h"
#include "model/design.h"
#include "script/headless_session.h"

namespace zar::fuzz {
namespace {

namespace fs = std::filesystem;


// Where a click on an item lands: its middle, on the screen.
struct Target {
    long x, y;
    int choice;  // which menu entry to take, from the item's own bytes
};

std::vector<Target> Targets(const ItemList& list, int most) {
    std::vector<Target> out;
    for (int k = 1; k <= std::min<int>(list.count, most); ++k) {
        const PlanItem& item = list[k];
        out.push_back({std::clamp<long>(long{item.Left} + item.WidthPx / 2, 0, GetMaxX()),
                       std::clamp<long>(long{item.Top} + item.HeightPx / 2, 0, GetMaxY()),
                       (item.StateCode + item.Name.length) % 8});
    }
    return out;
}

// A click on entry `choice` of a context menu opened by a right click at the target;
// near the screen's edge the menu moves and the click may fall elsewhere, which is
// as good a case.
void MenuClick(std::string& script, const Target& t) {
    const long mx = std::min(t.x, 639L - 150), my = std::min(t.y, 479L - 210);
    script += "click right " + std::to_string(t.x) + " " + std::to_string(t.y) + "\n";
    script += "click left " + std::to_string(mx + 40) + " " + std::to_string(my + 12 + 20 * t.choice) + "\n";
    // Whatever the entry started (a dialog, a question, a drag) is answered or left.
    script += "wait 300\ntype 45\nkey tab\ntype 30\nkey enter\nwait 300\nkey esc\nwait 300\nkey enter\nwait 300\n";
}

std::string SessionScript(bool loaded) {
    std::string s = "pace 150\nkey alt+o\nwait 300\nkey enter\nwait 500\nkey enter\nwait 300\n";
    s += "key alt+u\nwait 300\nkey alt+t\nwait 300\nkey enter\nwait 500\nkey esc\nwait 300\n";
    s += "key f1\nwait 300\nclick left 530 460\nwait 300\n";
    s += "key alt+m\nclick left 200 150\nmove 400 300\nclick left 400 300\nclick left 300 200\nwait 300\n";
    if (loaded) {
        const Room& room = TheDesign.room;
        for (const Target& t : Targets(TheDesign.furniture, 3)) {
            MenuClick(s, t);
            // A drag of the piece, put down where it ends if it may lie there.
            s += "move " + std::to_string(t.x) + " " + std::to_string(t.y) + "\ndown left\n";
            s += "move " + std::to_string(t.x + 25) + " " + std::to_string(t.y + 15) + "\nup left\nwait 300\n";
            s += "key esc\nwait 300\nkey enter\nwait 300\n";
        }
        for (const Target& t : Targets(TheDesign.doors, 2)) MenuClick(s, t);
        for (const Target& t : Targets(TheDesign.windows, 2)) MenuClick(s, t);
        const long midX = room.Left + room.WidthPx / 2, midY = room.Top + room.HeightPx / 2;
        MenuClick(s, {midX, static_cast<long>(room.Top) - 5, 0});  // the top wall: a new door
        MenuClick(s, {midX, midY, 0});                              // the floor: a new piece
        s += "click left " + std::to_string(midX) + " " + std::to_string(midY) + "\nwait 300\n";
    }
    s += "key alt+u\nwait 300\nkey alt+k\nwait 300\nkey enter\nwait 300\n";
    return s;
}

}  // namespace

void RunSessionCase(std::span<const uint8_t> bytes) {
    // Each run in a directory of its own, holding only the design to open.
    const fs::path home = fs::current_path();
    const fs::path dir = home / "session";
    fs::remove_all(dir);
    fs::create_directory(dir);
    fs::current_path(dir);
    WriteCaseFile("a.rzv", bytes);

    bool loaded = false;
    std::string script;
    {
        HeadlessSession probe;
        DesignFileContents contents;
        loaded = ReadDesignFile("a", contents) == FileError::None;
        if (loaded) TakeDesign(contents);
        script = SessionScript(loaded);
    }
    HeadlessOptions options;
    options.outDir = ".";
    options.realLimitSeconds = 20;
    const int code = RunScript(script, {"-n"}, options);
    Check(code == 0 || code == 3, "the scripted run did not end normally");
    if (loaded) {
        // The run saved what it opened, and anything it saved must load again.
        for (const auto& entry : fs::directory_iterator(".")) {
            const std::string name = entry.path().filename().string();
            if (name.size() < 5 || name.substr(name.size() - 4) != ".rzv") continue;
            DesignFileContents contents;
            HeadlessSession check;
            Check(ReadDesignFile(name.substr(0, name.size() - 4), contents) == FileError::None,
                  "a design the run saved does not load");
        }
    }
    fs::current_path(home);
}

}  // namespace zar::fuzz
