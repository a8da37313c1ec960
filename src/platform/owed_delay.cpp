/*
 * Chains a delay onto the one owed: with 110 owed and now at 101, a delay of 10 ends at 120.
 */
#include "platform/owed_delay.h"

#include <algorithm>

namespace zar {

uint64_t DelayDeadline(OwedDelay& owed, uint64_t now, int ms) {
    const uint64_t from = std::max(now, owed.until);
    owed.until = 0;
    return from + static_cast<uint64_t>(std::max(ms, 0));
}

bool OweDelay(OwedDelay& owed, uint64_t deadline, uint64_t presentDue) {
    if (presentDue <= deadline) return false;
    owed.until = deadline;
    return true;
}

}  // namespace zar
