/*
 * Keeps the counts as text of a fixed size in a shared file mapping, so an update is a memory copy
 * and no write call. A file that could not be opened or mapped leaves the text pointer null, which
 * turns publishing into a no-op.
 */
#include "platform/sdl/sdl_stats.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zar {
namespace {

// Every number is written 20 digits wide, so that a rewrite never changes the size.
constexpr const char* Layout =
    "polls %020" PRIu64 "\n"
    "delays %020" PRIu64 "\n"
    "waits %020" PRIu64 "\n"
    "presents %020" PRIu64 "\n"
    "first-present-unix-ms %020" PRId64 "\n"
    "own-connection %020" PRIu64 "\n";
// The six lines take 191 bytes; spaces and a final newline fill the rest.
constexpr std::size_t FileSize = 256;

}  // namespace

StatsFile OpenStatsFile() {
    StatsFile file;
    const char* path = std::getenv("ZAR_STATS");
    if (!path || !*path) return file;
    int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return file;
    // The file was just cut to nothing, and touching a mapped page past its end would raise
    // SIGBUS.
    if (ftruncate(fd, FileSize) == 0) {
        void* map = mmap(nullptr, FileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) file.text = static_cast<char*>(map);
    }
    // The mapping stays valid after its descriptor is closed.
    close(fd);
    PublishCounts(file, BackendCounts{});
    return file;
}

void PublishCounts(StatsFile& file, const BackendCounts& c) {
    if (!file.text) return;
    char line[FileSize];
    int n = std::snprintf(line, sizeof line, Layout, c.polls, c.delays, c.waits, c.presents, c.firstPresentUnixMs,
                          c.ownConnection);
    if (n <= 0) return;
    std::size_t used = static_cast<std::size_t>(n) < FileSize ? static_cast<std::size_t>(n) : FileSize - 1;
    std::memcpy(file.text, line, used);
    std::memset(file.text + used, ' ', FileSize - used - 1);
    file.text[FileSize - 1] = '\n';
}

}  // namespace zar
