// The least a waiting program can cost on this machine: it only wakes from poll() at a
// fixed period and goes back to sleep, and at every n-th wake (when n is given) sends
// the display the smallest request there is, as a program showing a change would.
// bench/states.sh measures it beside zar, so that a state's figure can be read against
// the price of its clock and its updates alone.
// Usage: wakeup-floor PERIOD-MS [N]
#include <X11/Xlib.h>
#include <poll.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const int period = argc > 1 ? std::atoi(argv[1]) : 100;
    const long every = argc > 2 ? std::atol(argv[2]) : 0;
    Display* display = every > 0 ? XOpenDisplay(nullptr) : nullptr;
    if (every > 0 && !display) return 1;
    for (long wake = 0;; ++wake) {
        poll(nullptr, 0, period);
        if (display && wake % every == 0) {
            XNoOp(display);
            XFlush(display);
        }
    }
}
