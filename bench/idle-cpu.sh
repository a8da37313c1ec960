#!/bin/bash
# The share of one core that zar -n uses while its event loop waits for input.
# Usage: bench/idle-cpu.sh [path to zar, default ./build/zar]
# Uses $DISPLAY when it is set, else starts Xvfb on a free display of its own.
set -u
ZAR=${1:-./build/zar}
[ -x "$ZAR" ] || { echo "no program at $ZAR" >&2; exit 1; }

xvfb_pid=
zar_pid=
cleanup() {
    [ -n "$zar_pid" ] && kill "$zar_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }
    for n in $(seq 90 130); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=:$n; break; }
    done
    [ -n "${display:-}" ] || { echo "no free display number" >&2; exit 1; }
    Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
fi

"$ZAR" -n >/dev/null 2>&1 &
zar_pid=$!
sleep 3
kill -0 "$zar_pid" 2>/dev/null || { echo "zar ended during start-up" >&2; exit 1; }

# Fields 14 and 15 of /proc/PID/stat: user and system time in clock ticks. The name
# field (2) has no blanks here, so plain splitting holds.
ticks() { awk '{print $14 + $15}' "/proc/$zar_pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s.%N)
sleep 5
t1=$(ticks); s1=$(date +%s.%N)
awk -v t="$((t1 - t0))" -v hz="$hz" -v s0="$s0" -v s1="$s1" \
    'BEGIN { printf "idle event loop: %.2f%% of one core (%d ticks in %.1f s)\n", 100 * t / hz / (s1 - s0), t, s1 - s0 }'
