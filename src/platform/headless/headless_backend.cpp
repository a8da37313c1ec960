/*
 * Plays timed actions against a virtual clock. Poll and Delay both move it through AdvanceTo,
 * which applies the actions that are due and throws RunEnded at the end time. Load has to come
 * before the first of them, since endAt_ starts at 0 and would end the run at once. Alongside, the
 * idle run and the screen's generation serve to count work done where a sleeping backend would
 * have held it back.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "gfx/framebuffer.h"
#include "platform/close_request.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace zar {

// A click's button goes up this long after it went down.
constexpr uint64_t ClickHoldMs = 50;

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : options_(std::move(options)) {}

bool HeadlessBackend::MousePresent() { return !options_.noMouse; }

int HeadlessBackend::OpenGraphics(std::string& error) {
    // The error text stays empty, so graphics initialisation falls back to the
    // library's standard message for the code.
    error.clear();
    // A positive setting counts as success.
    return options_.graphicsError < 0 ? options_.graphicsError : 0;
}

void HeadlessBackend::Poll() {
    NoteWhatWasDone();
    if (AdvanceTo(now_ + 1)) RestartIdleRun(idle_);
    else NoteEmptyPoll(idle_);
    // Taken again after the input is applied, so that a change of generation made by applying it
    // is not counted as the program's drawing.
    doneGeneration_ = Screen().generation;
}

void HeadlessBackend::DelayTurn(int ms) {
    // Judges the turn that ends here, before Delay sets idleTurnActed_ itself; that is why the
    // flag is cleared only after the Delay.
    if (idleTurn_ && (idleTurnActed_ || Screen().generation != idleTurnGeneration_)) ++heldBack_;
    Delay(ms);
    idleTurn_ = !inputSinceTurn_ && !TurnInputWaiting();
    idleTurnActed_ = false;
    idleTurnGeneration_ = Screen().generation;
    inputSinceTurn_ = false;
}

void HeadlessBackend::Delay(int ms) {
    idleTurnActed_ = true;
    NoteWhatWasDone();
    // A drawing followed by a delay after a complete idle run counts twice, once in
    // NoteWhatWasDone and once here.
    if (IdleRunComplete(idle_)) ++heldBack_;
    RestartIdleRun(idle_);
    // Without the clamp a negative ms would wrap in the unsigned sum.
    AdvanceTo(now_ + static_cast<uint64_t>(std::max(ms, 0)));
}

uint64_t HeadlessBackend::NowMs() { return Clock(); }

void HeadlessBackend::CursorVisibilityChanged(bool) {
    idleTurnActed_ = true;
    if (IdleRunComplete(idle_)) ++heldBack_;
}

void HeadlessBackend::NoteWhatWasDone() {
    if (IdleRunComplete(idle_) && Screen().generation != doneGeneration_) ++heldBack_;
    doneGeneration_ = Screen().generation;
}

std::size_t HeadlessBackend::LargestFreeBlock() { return options_.largestFreeBlock; }

void HeadlessBackend::Exit(int code) { throw RunEnded{code}; }

void HeadlessBackend::Load(const Script& script, std::size_t from) {
    for (std::size_t i = from; i < script.actions.size(); ++i) Schedule(script.actions[i]);
    endAt_ = script.endAt;
}

void HeadlessBackend::RequestCloseAt(uint64_t at) {
    ScriptAction close;
    close.kind = ScriptAction::Close;
    close.at = at;
    Schedule(std::move(close));
}

void HeadlessBackend::Schedule(ScriptAction action) {
    // upper_bound puts an action behind those of the same time, which keeps them in script order.
    auto later = std::upper_bound(pending_.begin(), pending_.end(), action.at,
                                  [](uint64_t at, const ScriptAction& a) { return at < a.at; });
    pending_.insert(later, std::move(action));
}

bool HeadlessBackend::AdvanceTo(uint64_t target) {
    uint64_t stop = std::min(target, endAt_);
    bool input = false;
    // The front is looked at afresh each time because Apply may schedule more: a click at 400 with
    // a target of 600 also gets its release at 450 in this call. The action is moved out first, as
    // inserting into the deque invalidates references to its elements.
    while (!pending_.empty() && pending_.front().at <= stop) {
        ScriptAction action = std::move(pending_.front());
        pending_.pop_front();
        // An action scheduled for a time already past is applied now, without turning the clock
        // back.
        if (action.at > now_) now_ = action.at;
        Apply(action);
        input = input || (action.kind != ScriptAction::Snap && action.kind != ScriptAction::End);
    }
    inputSinceTurn_ = inputSinceTurn_ || input;
    // Actions due exactly at endAt_ have been applied by now, since the loop includes stop.
    if (target >= endAt_) {
        now_ = std::max<uint64_t>(now_, endAt_);
        throw RunEnded{3};
    }
    now_ = target;
    return input;
}

void HeadlessBackend::Apply(const ScriptAction& a) {
    switch (a.kind) {
        case ScriptAction::Keys:
            for (uint8_t b : a.keys) PushKey(b);
            break;
        case ScriptAction::Move:
            DriverUserMove(a.x, a.y);
            break;
        case ScriptAction::Down:
        case ScriptAction::Up:
            DriverUserButton(a.button, a.kind == ScriptAction::Down);
            break;
        case ScriptAction::Click: {
            DriverUserMove(a.x, a.y);
            DriverUserButton(a.button, true);
            ScriptAction up = a;
            up.kind = ScriptAction::Up;
            up.at = a.at + ClickHoldMs;
            Schedule(std::move(up));
            break;
        }
        case ScriptAction::Snap:
            // A snapshot that fails is reported and the run goes on.
            if (!WriteSnap(a.name))
                std::fprintf(stderr, "zar-script: line %d: cannot write %s/%s.png\n", a.line, options_.outDir.c_str(),
                             a.name.c_str());
            break;
        case ScriptAction::Close:
            RequestClose();
            break;
        case ScriptAction::End:
            break;
    }
}

bool HeadlessBackend::WriteSnap(const std::string& name) const {
    std::error_code ec;
    // An error here is not looked at; the result comes from the writer alone, and is false without
    // one.
    std::filesystem::create_directories(options_.outDir, ec);
    return options_.writeSnapshot &&
           options_.writeSnapshot((std::filesystem::path(options_.outDir) / (name + ".png")).string(), Screen());
}

}  // namespace zar
