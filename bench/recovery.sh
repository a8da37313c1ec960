#!/bin/bash
# What keeping unsaved work costs per completed change of the fullest design: the
# recovery file's size and the time of its write, which lands on the disk each time;
# and what a turn without a change costs. The state folder decides which disk is timed:
# give one on the disk of the real ~/.local/state to time that one.
# Usage: bench/recovery.sh [BUILD-DIR, default build] [STATE-DIR, default a new one in
#        $TMPDIR] [CHANGES, default 200]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target recovery-bench >/dev/null
state=${2:-}
if [ -z "$state" ]; then
    state=$(mktemp -d)
    trap 'rm -rf "$state"' EXIT
fi
mkdir -p "$state"
df -h "$state" | tail -n 1 | awk '{print "disk: " $1 " (" $6 ")"}'
"$build/recovery-bench" "$state" "${3:-200}"
