#include "platform/idle_run.h"

namespace zar {

void RestartIdleRun(IdleRun& run) { run.emptyPolls = 0; }

bool NoteEmptyPoll(IdleRun& run) {
    if (run.emptyPolls < IdleRunLength) ++run.emptyPolls;
    return IdleRunComplete(run);
}

bool IdleRunComplete(const IdleRun& run) { return run.emptyPolls >= IdleRunLength; }

}  // namespace zar
