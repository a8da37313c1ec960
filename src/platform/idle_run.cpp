/*
 * Counts polls in a row that found nothing, and tells whether input is already waiting.
 */
#include "platform/idle_run.h"

#include "platform/close_request.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace zar {

void RestartIdleRun(IdleRun& run) { run.emptyPolls = 0; }

bool NoteEmptyPoll(IdleRun& run) {
    // Stopping at IdleRunLength keeps a long wait from overflowing the count.
    if (run.emptyPolls < IdleRunLength) ++run.emptyPolls;
    return IdleRunComplete(run);
}

bool IdleRunComplete(const IdleRun& run) { return run.emptyPolls >= IdleRunLength; }

bool TurnInputWaiting() {
    const MouseDriverState& mouse = MouseDriver();
    return KeyWaiting() || mouse.pressCount[0] > 0 || mouse.pressCount[1] > 0 || CloseRequested();
}

}  // namespace zar
