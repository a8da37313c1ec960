#!/bin/bash
# How many designs zar-render draws a second, one process a design as a thumbnailer or a
# batch run starts it: the fullest design the program makes (900 x 600 cm, 30 pieces,
# 30 open doors, 30 windows) to the editor's screen as PNG, to the print view as PNG,
# and to the PCX picture.
# Usage: bench/render.sh [ZAR-RENDER ...]   (default ./build/zar-render; several builds
#        take turns within each round)
# Environment: ROUNDS (default 5; medians are printed), SECONDS_PER_FIGURE (default 2).
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
[ $# -gt 0 ] || set -- ./build/zar-render
bench_zars "$@"
renders=("${zars[@]}")
ROUNDS=${ROUNDS:-5}
D=${SECONDS_PER_FIGURE:-2}
BENCH_WORK=$(mktemp -d)
results=$BENCH_WORK/results

# The design, as the program's own sample writer saves it, from the first build's folder.
seeds=$(dirname "${renders[0]}")/zar-fuzz-seeds
[ -x "$seeds" ] || { echo "no $seeds to write the sample design (cmake --build build)" >&2; exit 1; }
"$seeds" "$BENCH_WORK/designs" >/dev/null || exit 1
design=$BENCH_WORK/designs/sample-full.rzv
[ -f "$design" ] || { echo "zar-fuzz-seeds wrote no sample-full.rzv" >&2; exit 1; }

# Designs a second: renders one after another for D seconds.
rate() {
    local n=0 t0 t1
    now_us t0
    t1=$t0
    while [ $((t1 - t0)) -lt $((D * 1000000)) ]; do
        "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
        n=$((n + 1))
        now_us t1
    done
    awk -v n="$n" -v us="$((t1 - t0))" 'BEGIN { printf "%.1f\n", n / (us / 1e6) }'
}

cd "$BENCH_WORK" || exit 1
for ((round = 1; round <= ROUNDS; round++)); do
    for i in "${!renders[@]}"; do
        r=${renders[i]}
        echo "render$i $(rate "$r" "$design" screen.png) $(rate "$r" "$design" print.png --print)" \
             "$(rate "$r" "$design" picture.pcx)" >>"$results"
    done
done

for i in "${!renders[@]}"; do echo "render$i: ${renders[i]}"; done
echo "$ROUNDS round(s) of $D s a figure, medians; designs a second, one process each"
printf '%-10s %12s %12s %12s\n' build "screen PNG" "print PNG" PCX
medians <"$results" | while read -r name s p x; do
    printf '%-10s %12.1f %12.1f %12.1f\n' "$name" "$s" "$p" "$x"
done
