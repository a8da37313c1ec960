#!/usr/bin/env bash
# Runs N random scripted sessions under the address and undefined-behaviour sanitizers,
# in JOBS processes side by side; every design a session wrote must load again. A failed
# session is kept with its script (zar-soak --print SEED shows any session's script).
# Usage: bench/soak.sh N [JOBS, default 2] [FIRST-SEED, default 1] [BUILD-DIR, default build-sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/lib.sh
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
n=${1:?usage: bench/soak.sh N [JOBS] [FIRST-SEED] [BUILD-DIR]}
jobs=${2:-2}
first=${3:-1}
build=${4:-build-sanitize}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZAR_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target zar-soak >/dev/null
build=$(realpath "$build")
work="$build/soak-run"
rm -rf "$work"
mkdir -p "$work"
now_us start
pids=()
per=$(( (n + jobs - 1) / jobs ))
for ((j = 0; j < jobs; j++)); do
    from=$(( first + j * per ))
    count=$(( n - j * per < per ? n - j * per : per ))
    [ "$count" -gt 0 ] || break
    ASAN_OPTIONS=detect_leaks=1 "$build/zar-soak" "$from" "$count" "$work/$from" >"$work/$from.log" 2>&1 &
    pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
now_us end
cat "$work"/*.log
awk -v n="$n" -v us="$((end - start))" 'BEGIN { s = us / 1e6; printf "soak: %d sessions in %.1f s (%.1f sessions/s)%s\n", n, s, n / s, "" }'
[ "$status" -eq 0 ] || echo "soak: sessions failed; kept under $work"
exit $status
