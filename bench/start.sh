#!/bin/bash
# How fast zar -n shows its first picture in a real window under Xvfb, and how much
# memory it holds once running. Every start is timed on the X server's side by
# first-drawing (bench/first_drawing.cpp): from the fork to the window's mapping, and to
# the first drawing in it, as the server's DAMAGE extension reports it.
#   fresh        the first start on an X server started for it
#   at once      a start right after the previous instance ended, while the server may
#                still be tearing that one down (what a start in a tight loop measures)
#   after pause  a start PAUSE seconds after the previous instance ended
#   memory       resident and proportional set after 10 s; the proportional one counts
#                each page shared with the X server (the window's canvas) by its share
# Each round starts a new X server for each build, the builds taking turns.
# Usage: bench/start.sh [ZAR ...]   (default ./build/zar)
# Environment: ROUNDS (default 5; medians are printed), PAUSE (default 0.5 s).
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
bench_zars "$@"
bench_need Xvfb
ROUNDS=${ROUNDS:-5}
PAUSE=${PAUSE:-0.5}
BENCH_WORK=$(mktemp -d)
results=$BENCH_WORK/results
bench_first_drawing
cd "$BENCH_WORK" || exit 1

# Starts the build, leaving it running as pid; sets times to its window and drawing times.
timed_start() {
    start_timed 'ZAR' 200 "$1" -n
    times="$window_ms $drawing_ms"
}

for ((round = 1; round <= ROUNDS; round++)); do
    for i in "${!zars[@]}"; do
        bench_xvfb
        timed_start "${zars[i]}"
        fresh=$times
        stop_tree "$pid"
        timed_start "${zars[i]}"
        at_once=$times
        stop_tree "$pid"
        sleep "$PAUSE"
        timed_start "${zars[i]}"
        paused=$times
        sleep 10
        memory="$(rss_kb "$pid") $(pss_kb "$pid")"
        stop_tree "$pid"
        bench_xvfb_stop
        echo "zar$i $fresh $at_once $paused $memory" >>"$results"
    done
done

for i in "${!zars[@]}"; do echo "zar$i: ${zars[i]}"; done
echo "$ROUNDS round(s), medians; ms from the fork to the window mapped / its first drawing; pause $PAUSE s"
printf '%-8s %16s %16s %16s %9s %9s\n' build "fresh" "at once" "after pause" "RSS MB" "PSS MB"
medians <"$results" | while read -r name fw fd aw ad pw pd rss pss; do
    printf '%-8s %7.0f / %6.0f %7.0f / %6.0f %7.0f / %6.0f %9.1f %9.1f\n' "$name" "$fw" "$fd" "$aw" "$ad" "$pw" "$pd" \
        "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" "$(awk -v k="$pss" 'BEGIN { print k / 1024 }')"
done
