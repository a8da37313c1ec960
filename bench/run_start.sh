#!/bin/bash
# What ./run.sh adds to the program's own start when nothing changed since its last
# build: from starting it to zar's first presented frame in a real window under Xvfb
# (the window backend's own clock, ZAR_STATS), beside the same for the program started
# directly; and the same for --version, which opens no window. Medians of ROUNDS starts
# of each, taking turns.
# Usage: bench/run_start.sh [RUN_SH]   (default this repository's run.sh; its program
#        is the build/zar beside it, so another checkout's run.sh measures that one)
# Environment: ROUNDS (default 10).
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
RUN=$(realpath "${1:-$here/../run.sh}")
ZAR=$(dirname "$RUN")/build/zar
bench_need Xvfb
ROUNDS=${ROUNDS:-10}
BENCH_WORK=$(mktemp -d)
# Once, so that the runs measured find nothing changed.
"$RUN" --version >/dev/null || { echo "$RUN --version failed" >&2; exit 1; }
[ -x "$ZAR" ] || { echo "no program at $ZAR" >&2; exit 1; }
bench_xvfb
results=$BENCH_WORK/results

# first_frame (lib.sh), then the program ended.
frame() {
    first_frame "$1" "$2"
    kill "$pid"
    wait "$pid" 2>/dev/null
}

# Runs COMMAND --version; sets us, its whole time in microseconds.
version() {
    local t0
    now_us t0
    "$1" --version >/dev/null
    now_us us
    us=$((us - t0))
}

# A line a round for each figure: "frame PROGRAM_MS RUN_SH_MS", "version PROGRAM_US RUN_SH_US".
for ((i = 1; i <= ROUNDS; i++)); do
    frame "$ZAR" "zar.$i"; zar_ms=$ms
    frame "$RUN" "run.$i"; run_ms=$ms
    version "$ZAR"; zar_us=$us
    version "$RUN"; run_us=$us
    echo "frame $zar_ms $run_ms" >>"$results"
    echo "version $zar_us $run_us" >>"$results"
done
read -r _ zf rf < <(medians <"$results" | grep '^frame ')
read -r _ zv rv < <(medians <"$results" | grep '^version ')
echo "run.sh: $RUN (nothing changed since its last build), program: $ZAR"
awk -v z="$zf" -v r="$rf" -v n="$ROUNDS" \
    'BEGIN { printf "first frame: program %s ms, run.sh %s ms: run.sh adds %s ms (medians of %d)\n", z, r, r - z, n }'
echo "  program: $(awk '$1 == "frame" {print $2}' "$results" | paste -sd' ')"
echo "  run.sh:  $(awk '$1 == "frame" {print $3}' "$results" | paste -sd' ')"
awk -v z="$zv" -v r="$rv" -v n="$ROUNDS" \
    'BEGIN { printf "--version:   program %.1f ms, run.sh %.1f ms: run.sh adds %.1f ms (medians of %d)\n", z / 1000, r / 1000, (r - z) / 1000, n }'
