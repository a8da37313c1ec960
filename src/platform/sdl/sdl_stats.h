#pragma once
// What the window backend did, counted for the benches. With ZAR_STATS=PATH in the
// environment the counts are kept in PATH, a small text file rewritten in place through
// a shared mapping: whoever reads it sees the counts as of the backend's last wait or
// presentation, also while the program is blocked waiting. Without ZAR_STATS nothing
// is counted or written.
#include <cstdint>

namespace zar {

struct BackendCounts {
    uint64_t polls = 0;     // Poll calls
    uint64_t delays = 0;    // Delay calls
    uint64_t waits = 0;     // times the backend slept in the window system's wait
    uint64_t presents = 0;  // pictures sent to the window
    int64_t firstPresentUnixMs = 0;  // wall-clock time of the first, 0 before it
    uint64_t ownConnection = 0;  // 1 when drawing and waiting go through the X11 connection itself
};

struct StatsFile {
    char* text = nullptr;  // the mapped file; null when the counts are not kept
};

// Opens the file that ZAR_STATS names; an unset or empty variable, or a file that
// cannot be made, leaves the counts unkept.
StatsFile OpenStatsFile();
// Writes the counts into the file, if one is kept.
void PublishCounts(StatsFile& file, const BackendCounts& counts);

}  // namespace zar
