#!/bin/bash
# How fast zar -n shows its first picture in a real window under Xvfb, and how much
# memory it holds once running.
#   first frame: from starting the process to its first presentation (the window
#                backend's own clock, ZAR_STATS), median of ROUNDS starts
#   memory:      resident set after 10 s
# Usage: bench/start.sh [ZAR]   (default ./build/zar)
# Environment: ROUNDS (default 6).
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
ZAR=$(realpath "${1:-./build/zar}")
[ -x "$ZAR" ] || { echo "no program at $ZAR" >&2; exit 1; }
bench_need Xvfb
ROUNDS=${ROUNDS:-6}
BENCH_WORK=$(mktemp -d)
bench_xvfb

times=()
for ((i = 1; i <= ROUNDS; i++)); do
    first_frame "$ZAR" "$i"
    times+=("$ms")
    if [ "$i" -lt "$ROUNDS" ]; then kill "$pid"; wait "$pid" 2>/dev/null; fi
done
sleep 10
rss=$(rss_kb "$pid")
kill "$pid"
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}')
echo "zar: $ZAR"
echo "first frame: $median ms (median of $ROUNDS: ${times[*]})"
awk -v k="$rss" 'BEGIN { printf "memory after 10 s: %.1f MB resident\n", k / 1024 }'
