/*
 * Starts an Xvfb server, learns its display number through a pipe and points DISPLAY at it until
 * the object is destroyed. pid_ and displaySet_ record how far Start came, and the destructor
 * undoes just that much. DISPLAY belongs to the whole process, so windows must be opened after
 * Start and closed before the object goes.
 */
#include "support/xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

extern char** environ;

namespace zar::test {

bool XvfbDisplay::Start(std::string& why) {
    int fds[2];
    if (pipe(fds) != 0) {
        why = std::strerror(errno);
        return false;
    }
    const std::string fd = std::to_string(fds[1]);
    std::vector<const char*> args = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24",
                                     "-nolisten", "tcp",
                                     // Kept as it is when a test's last connection closes: a
                                     // server resetting meanwhile would refuse the next one.
                                     "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int spawned =
        posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char* const*>(args.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The server must hold the only write end: if it dies, read then meets the end of the pipe at
    // once instead of poll waiting out its ten seconds.
    close(fds[1]);
    if (spawned != 0) {
        // After a failed spawn the value is unspecified; -1 keeps the destructor from signalling
        // some other process.
        pid_ = -1;
        close(fds[0]);
        why = spawned == ENOENT ? "Xvfb is not installed" : std::strerror(spawned);
        return false;
    }
    // Xvfb writes its number once it is ready for clients.
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c;
    while (poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        why = "Xvfb did not start";
        // pid_ stays set, so the destructor still ends a server that was too slow, and DISPLAY is
        // left alone.
        return false;
    }
    const char* previous = std::getenv("DISPLAY");
    // Copied, since the setenv below may invalidate the pointer from getenv.
    previous_ = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    displaySet_ = true;
    return true;
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Waits for the server to end, so that no zombie process is left behind.
    waitpid(pid_, nullptr, 0);
    if (!displaySet_) return;
    if (previous_) setenv("DISPLAY", previous_->c_str(), 1);
    else unsetenv("DISPLAY");
}

}  // namespace zar::test
