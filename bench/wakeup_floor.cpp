// The least a waiting program can cost on this machine: it only wakes from poll() at a
// fixed period (milliseconds, the argument) and goes back to sleep. bench/states.sh
// measures it beside zar, so that a state's figure can be read against the price of
// its clock alone.
#include <poll.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const int period = argc > 1 ? std::atoi(argv[1]) : 100;
    for (;;) poll(nullptr, 0, period);
}
