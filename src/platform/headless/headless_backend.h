#pragma once
// The scripted platform: input from a script of timed actions, a virtual clock, and
// snapshots of the screen. zar-script drives the whole program with it; unit tests use
// HeadlessSession to queue the same actions and call one operation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace zar {

struct HeadlessOptions {
    std::string outDir = ".";
    bool noMouse = false;
    int graphicsError = 0;   // a negative code makes graphics initialisation fail
    double realLimitSeconds = 30;
    std::size_t largestFreeBlock = std::size_t{1} << 30;
};

struct ScriptAction {
    enum Kind { Keys, Move, Down, Up, Click, Snap, End } kind = Keys;
    uint64_t at = 0;            // virtual ms
    std::vector<uint8_t> keys;  // Keys: bytes for the key buffer
    int x = 0, y = 0;           // Move, Click
    int button = 0;             // Down, Up, Click
    std::string name;           // Snap
    int line = 0;
};

struct Script {
    std::vector<ScriptAction> actions;
    uint64_t endAt = 0;  // the run stops with exit code 3 at this virtual time
};

// Parses script text, scheduling from virtual time `start`. On a bad line returns false
// with a message naming the line number.
bool ParseScript(std::string_view text, Script& script, std::string& error, uint64_t start = 0);

// Installs the headless backend for its lifetime and resets the platform, the mouse
// driver, the key buffer, the design and the screen. With openScreen it also does what
// start-up does before the event loop (graphics, layout, the three buffers), so that a
// test can call a single operation. Input comes from script text queued at any time.
class HeadlessSession {
public:
    explicit HeadlessSession(std::string_view script = {}, HeadlessOptions options = {}, bool openScreen = true);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Appends actions, scheduled after what is already queued (or from now).
    void Queue(std::string_view script);
    uint64_t Now() const;
    bool Snap(const std::string& name) const;  // writes outDir/name.png now
};

// zar-script: runs the program's start-up with the arguments under the script and
// returns the run's exit code.
int RunScript(const std::string& scriptText, const std::vector<std::string>& programArgs, HeadlessOptions options);

}  // namespace zar
