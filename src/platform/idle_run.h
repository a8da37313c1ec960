#pragma once
// When a poll that finds nothing may sleep until input arrives. Shared by the backends,
// so that each waits by the same rule.
//
// The program's loops are of two kinds. Some pause with Delay on every pass (the event
// loop's 150 ms turn, the dialogs' 100 ms caret passes, the about box's frames, the print
// view): they run on their own clock, and a poll between two of their delays must answer
// at once, or the clock would stretch. The others poll without any pause (menus, boxes,
// the open dialog, help, measuring, a drag, waiting for a key): they have no clock, and
// nothing they look at changes until input arrives, so once they have looked at what the
// last input changed, a poll of theirs that finds nothing may sleep until more arrives.
//
// A backend tells them apart by counting the empty polls since the last input or Delay.
// No clocked loop polls IdleRunLength times between two delays, and a loop without a
// clock has taken in the last input well within that many polls (a menu looks at each of
// its items once a pass), so a complete run means that no clock is running.
#include <cstdint>

namespace zar {

inline constexpr int IdleRunLength = 32;

struct IdleRun {
    int emptyPolls = 0;  // since the last input or Delay, up to IdleRunLength
};

// Input was delivered, or the program delays: a new run begins.
void RestartIdleRun(IdleRun& run);
// A poll delivered nothing. True when the run is complete, so that this poll may sleep
// until input arrives (after showing what has been drawn).
bool NoteEmptyPoll(IdleRun& run);
bool IdleRunComplete(const IdleRun& run);

// What a turn paced by DelayTurn acts on and may find waiting from before: a key in the
// buffer, a counted press of the left or the right button, or a close request that a
// loop before left for it. Without it, and with nothing arrived since the last turn
// began, the turn does nothing.
bool TurnInputWaiting();

// What a backend with a real clock counts for DelayTurn: the input events it takes in.
struct TurnRecord {
    uint64_t arrivals = 0;
    uint64_t arrivalsAtTurn = ~0ull;  // as the last turn began
};

// DelayTurn's rule after the turn's own Delay of ms, for a backend with a real clock:
// a turn that would find nothing (nothing arrived since the last turn began, nothing
// waiting) sleeps until input instead, then waits to the end of the turn in which the
// input came, so that the turns keep their times. The backend's parts: its clock, its
// sleep until input and its wait until a deadline, which takes in what arrives.
template <class Now, class SleepUntilInput, class WaitUntil>
void SleepThroughEmptyTurns(TurnRecord& turns, int ms, Now now, SleepUntilInput sleepUntilInput,
                            WaitUntil waitUntil) {
    if (ms <= 0) return;
    if (turns.arrivals == turns.arrivalsAtTurn && !TurnInputWaiting()) {
        const uint64_t from = now();
        while (turns.arrivals == turns.arrivalsAtTurn) sleepUntilInput();
        const uint64_t turnsSlept = (now() - from) / static_cast<uint64_t>(ms) + 1;
        waitUntil(from + turnsSlept * static_cast<uint64_t>(ms));
    }
    turns.arrivalsAtTurn = turns.arrivals;
}

}  // namespace zar
