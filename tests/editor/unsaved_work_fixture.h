#pragma once
// Scripts and places for the tests of unsaved work: the changes they make, a session
// kept from step to step, and a test directory with a state folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "editor/confirm_mode.h"
#include "editor/event_loop.h"
#include "editor/run_helpers.h"
#include "render/toolbar.h"
#include "script/headless_session.h"
#include "support/disk.h"

namespace zar::test {

namespace fs = std::filesystem;

inline std::string Sizes(int first, int second) {
    return "type " + std::to_string(first) + "\nkey tab\ntype " + std::to_string(second) + "\nkey enter\nwait 1000\n";
}
inline const std::string RoomInput = "key alt+n\n" + Sizes(500, 400);
// A 100 x 60 cm piece, put down in the middle of the empty room.
inline const std::string PieceInput = "click right 300 200\nclick left 330 210\n" + Sizes(100, 60);
// That piece dragged up and to the left.
inline const std::string DragStartInput = "move 300 230\ndown left\nmove 200 130\n";
inline const std::string DragInput = DragStartInput + "up left\n";
inline const std::string UndoInput = "key code 26\nwait 300\n";
inline const std::string RedoInput = "key code 25\nwait 300\n";
inline const std::string SaveInput = "key alt+u\nwait 600\n";
inline std::string SaveAsInput(const std::string& name) { return "key alt+j\ntype " + name + "\nkey enter\nwait 2000\n"; }
inline const std::string QuitInput = "key alt+k\nwait 300\nkey enter\n";

// The program at work in one session, its state kept from step to step: each step
// queues input and runs the event loop until the input runs out.
class Editing {
public:
    explicit Editing(const HeadlessOptions& options) : session_("", options) {
        ConfirmMode = false;
        DrawToolbar();
    }
    void Step(const std::string& script) {
        session_.Queue(script);
        if (const int exitCode = RunEventLoop(); exitCode != -1) exitCode_ = exitCode;
    }
    std::string Title() { return session_.Platform().Title(); }
    int ExitCode() const { return exitCode_; }

private:
    HeadlessSession session_;
    int exitCode_ = -1;
};

struct StateDirectory : TestDirectory {
    fs::path State() const { return Path() / "state"; }
    HeadlessOptions WithState() const {
        HeadlessOptions options = Options();
        options.stateDir = State().string();
        return options;
    }
    // The recovery files there, by name.
    std::vector<std::string> Kept() const { return EntryNames(State()); }
    std::string NamedFile(const std::string& file) const {
        std::string name;
        for (char c : (Path() / file).string()) name += c == '/' ? std::string("%2F") : std::string(1, c);
        return name;
    }
};

inline Bytes WithPath(Bytes design, const std::string& path) {
    design.insert(design.end(), path.begin(), path.end());
    return design;
}

// The whole program started with the arguments in the session, run until its input
// runs out; the exit code.
inline int StartZar(std::vector<std::string> args) {
    args.insert(args.begin(), "zar");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    try {
        ZarMain(static_cast<int>(args.size()), argv.data());
    } catch (const RunEnded& ended) {
        return ended.exitCode;
    }
    return -1;
}

}  // namespace zar::test
