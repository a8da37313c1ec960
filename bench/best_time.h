#pragma once
// The benches' one way to time a piece of work in the process.
#include <algorithm>
#include <chrono>

namespace zar::bench {

// Milliseconds per call: the best of five rounds of about a fifth of the time each.
template <typename Work>
double MsPer(Work work, double seconds) {
    using Clock = std::chrono::steady_clock;
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
        long calls = 0;
        const auto start = Clock::now();
        double elapsed = 0;
        do {
            work();
            ++calls;
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        } while (elapsed < seconds / 5);
        best = std::min(best, elapsed * 1000 / calls);
    }
    return best;
}

}  // namespace zar::bench
