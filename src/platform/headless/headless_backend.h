#pragma once
// The scripted platform: input from a script of timed actions, a virtual clock, and
// snapshots of the screen. zar-script drives the whole program with it; unit tests use
// HeadlessSession to queue the same actions and call one operation.
#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/framebuffer.h"
#include "platform/backend.h"
#include "platform/idle_run.h"

namespace zar {

struct HeadlessOptions {
    std::string outDir = ".";
    bool noMouse = false;
    int graphicsError = 0;   // a negative code makes graphics initialisation fail
    double realLimitSeconds = 30;
    std::size_t largestFreeBlock = std::size_t{1} << 30;
    // The folder of the program's own state (recovery files); empty: none, whatever the
    // environment says, so that a run depends only on its script and its folder.
    std::string stateDir;
    // Writes a snapshot's file; the program's layer of files provides it (script/). Without
    // one no snapshot can be written.
    bool (*writeSnapshot)(const std::string& path, const Framebuffer& fb) = nullptr;
};

inline constexpr int DefaultPace = 400;

struct ScriptAction {
    // Close is the window's close button; no script line makes it, only RequestCloseAt.
    enum Kind { Keys, Move, Down, Up, Click, Snap, End, Close } kind = Keys;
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
    // Where scheduling stands after the last line, so that more text can follow.
    uint64_t cursor = 0;         // time of the last action or the end of the last wait
    int pace = DefaultPace;
    bool afterWait = false;      // the next input action follows without a pace gap
    bool ended = false;          // an `end` line was read
};

// Parses script text, scheduling from virtual time `start`. On a bad line returns false
// with a message naming the line number.
bool ParseScript(std::string_view text, Script& script, std::string& error, uint64_t start = 0);
// Parses more text after what `script` already holds, going on with its pace and
// schedule; the new actions are appended. Lines are numbered from 1 within `text`.
bool ContinueScript(std::string_view text, Script& script, std::string& error);

// The Backend of scripted runs. Time moves only when the program polls (1 ms) or
// delays (the delay at once); the actions whose time has come are applied on the way,
// each at its own time. Polling past the script's end throws RunEnded{3}. It never
// sleeps, but keeps the window backend's idle run, to tell where that one would.
class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(HeadlessOptions options = {});

    bool MousePresent() override;
    int OpenGraphics(std::string& error) override;
    void CloseGraphics() override {}
    void Poll() override;
    void Delay(int ms) override;
    // A Delay, which also checks what the window backend takes for granted: a turn
    // that follows with nothing arrived since the last one began and nothing waiting
    // does nothing (else it counts as held back, for the window would skip it).
    void DelayTurn(int ms) override;
    uint64_t NowMs() override;
    void WarpPointer(int, int) override {}
    void CursorVisibilityChanged(bool visible) override;
    void ShowTitle(const std::string& utf8) override { title_ = utf8; }
    std::size_t LargestFreeBlock() override;
    [[noreturn]] void Exit(int code) override;

    // Schedules the script's actions from index `from` on and takes its end time.
    void Load(const Script& script, std::size_t from = 0);
    // A close request arrives at virtual time `at` (before the input ends, or never).
    void RequestCloseAt(uint64_t at);
    const HeadlessOptions& Options() const { return options_; }
    std::size_t PendingActions() const { return pending_.size(); }
    uint64_t EndAt() const { return endAt_; }
    uint64_t Clock() const { return now_.load(std::memory_order_relaxed); }
    // What the program did after a complete idle run with no input since (a delay, a
    // drawing, the arrow shown or hidden), or in a turn after a DelayTurn with nothing
    // arrived and nothing waiting. The window backend sleeps until input there, so each
    // would wait for the user's next input. Always 0 unless a loop polls a whole idle
    // run between its delays, takes that long to act on input, or does something in a
    // turn without input.
    int HeldBack() const { return heldBack_; }
    // The title the window would show: empty until the program gives one.
    const std::string& Title() const { return title_; }
    // Writes outDir/name.png (creating outDir); false when it cannot be written.
    bool WriteSnap(const std::string& name) const;

private:
    // Returns whether input was delivered on the way.
    bool AdvanceTo(uint64_t target);
    // Counts a drawing made since the last poll as held back, if it was.
    void NoteWhatWasDone();
    void Apply(const ScriptAction& action);
    void Schedule(ScriptAction action);

    HeadlessOptions options_;
    std::string title_;
    std::deque<ScriptAction> pending_;  // ordered by time, equal times in script order
    uint64_t endAt_ = 0;
    IdleRun idle_;
    int heldBack_ = 0;
    bool inputSinceTurn_ = true;  // since the last turn began
    // The turn running now would be skipped by the window backend; what it has done.
    bool idleTurn_ = false;
    bool idleTurnActed_ = false;
    uint64_t idleTurnGeneration_ = 0;
    uint64_t doneGeneration_ = 0;  // the screen's generation at the last poll
    // Read by the wall-clock guard of zar-script from its own thread.
    std::atomic<uint64_t> now_{0};
};

}  // namespace zar
