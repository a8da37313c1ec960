#!/usr/bin/env bash
# Runs each libFuzzer target for SECONDS, side by side (one core each): fuzz-design (a
# design file through the loader and everything drawn and written from it) and
# fuzz-session (a design file opened inside a whole scripted session). The seeds are
# made by the program (zar-fuzz-seeds); the corpus grows in BUILD-DIR/corpus between
# runs; a finding is written to fuzz/regressions/TARGET/, which test_fuzz replays, and
# makes the exit code 1.
# Usage: bench/fuzz.sh SECONDS [BUILD-DIR, default build-fuzz]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
seconds=${1:?usage: bench/fuzz.sh SECONDS [BUILD-DIR]}
build=${2:-build-fuzz}
source scripts/setup.sh
setup_fuzz "$build"
build=$(realpath "$build")

work="$build/fuzz-run"
rm -rf "$work"
mkdir -p "$work/seeds"
"$build/zar-fuzz-seeds" "$work/seeds" >/dev/null

pids=()
targets=(design session)
for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t" "$work/$t"
    (
        cd "$work/$t"
        exec "$build/fuzz-$t" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$root/fuzz/regressions/$t/" \
            "$build/corpus/$t" "$work/seeds" "$root/fuzz/regressions/$t" >"$work/$t.log" 2>&1
    ) &
    pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    code=0
    wait "${pids[$i]}" || code=$?
    stat() { sed -n "s/^stat::$1: *//p" "$work/$t.log" | tail -1; }
    runs=$(stat number_of_executed_units)
    rate=$(stat average_exec_per_sec)
    echo "fuzz-$t: ${runs:-?} executions in $seconds s (${rate:-?} exec/s), corpus of $(ls "$build/corpus/$t" | wc -l) inputs, exit code $code"
    if [ "$code" -ne 0 ]; then
        status=1
        echo "fuzz-$t found a fault; the end of its log ($work/$t.log):"
        tail -60 "$work/$t.log"
        for f in $(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$work/$t.log"); do
            echo "kept as $f; its bytes in base64:"
            base64 "$f"
        done
    fi
done
exit $status
