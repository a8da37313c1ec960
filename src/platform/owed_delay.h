#pragma once
// A loop whose passes are shorter than the display's refresh draws pictures that are
// never shown: the about box draws a frame every 10 ms, the display takes one every 17.
// A delay that ends before the next picture can be presented may therefore be owed: the
// loop draws its next pass at once, and the next delay sleeps both. Its wait ends when
// the two delays slept one after the other would have ended, so every presentation shows
// the same frame at the same time, with one wakeup where there were two.
#include <cstdint>

namespace zar {

struct OwedDelay {
    uint64_t until = 0;  // where the delay owed would have ended; past when none is owed
};

// The deadline of a delay of ms beginning now: after what is owed, if anything is.
uint64_t DelayDeadline(OwedDelay& owed, uint64_t now, int ms);

// Whether the delay ending at deadline is owed, the next presentation being due only
// after it (presentDue, on the same clock). Owed, it is remembered, and the delay returns.
bool OweDelay(OwedDelay& owed, uint64_t deadline, uint64_t presentDue);

}  // namespace zar
