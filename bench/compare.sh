#!/bin/bash
# zar beside Sweet Home 3D (Debian's sweethome3d, installed when missing), measured the
# same way in the same run under Xvfb, each started afresh every round, after a pause:
#   window, drawing, content
#              ms from the fork to the main window being mapped, to the first drawing in
#              it, and to the last drawing before QUIET ms without any (its first picture
#              complete), all as the X server sees them (bench/first_drawing.cpp: the
#              server's events and DAMAGE reports; nothing is polled)
#   RSS, PSS   resident and proportional set of the whole process tree 10 s after the
#              start (or at the content, if later); the proportional one counts each page
#              shared with another process, such as zar's window canvas that the X
#              server shares, by its share
#   idle       CPU share of one core and wakeups per second, pointer still (zar: the main
#              loop with a 500 x 400 cm room on the screen; Sweet Home 3D: a new home),
#              and the X server's CPU share meanwhile
#   motion     the same with the pointer moving over the plan, 50 moves a second
# Sweet Home 3D runs as Debian starts it (sh3d-stock: Java2D through OpenGL, the 3D view
# on) and with the 3D view off and Java2D's OpenGL pipeline off (sh3d-no-3d-view-no-gl).
# Usage: bench/compare.sh [ZAR ...]   (default ./build/zar; several builds side by side,
#        the ratios are taken against the last)
# Environment: ROUNDS (default 5; medians are printed), SECONDS_PER_STATE (default 5),
#              QUIET (default 1000 ms), PAUSE (default 1 s), SH3D=0 to leave Sweet Home
#              3D out.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
bench_zars "$@"
ROUNDS=${ROUNDS:-5}
D=${SECONDS_PER_STATE:-5}
QUIET=${QUIET:-1000}
PAUSE=${PAUSE:-1}
bench_need Xvfb xdotool
if [ "${SH3D:-1}" != 0 ] && ! command -v sweethome3d >/dev/null; then
    echo "installing sweethome3d" >&2
    sudo_=; [ "$(id -u)" = 0 ] || sudo_=sudo
    DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y sweethome3d >/dev/null || exit 1
fi
BENCH_WORK=$(mktemp -d)
bench_first_drawing
bench_xvfb
results=$BENCH_WORK/results

if [ "${SH3D:-1}" != 0 ]; then
    sed -e 's/-Dsun.java2d.opengl=true/-Dsun.java2d.opengl=false -Dcom.eteks.sweethome3d.no3D=true/' \
        "$(command -v sweethome3d)" >"$BENCH_WORK/sh3d-no-3d-view-no-gl"
    chmod +x "$BENCH_WORK/sh3d-no-3d-view-no-gl"
fi

# Starts COMMAND... in a fresh home folder after the pause; waits for the window named
# NAME and its first picture (see start_timed), then until 10 s after the start; sets
# pid, win, start (window, drawing and content ms) and memory (RSS and PSS kB).
start_program() {
    local name=$1 left
    shift
    sleep "$PAUSE"
    rm -rf "$BENCH_WORK/home"
    mkdir -p "$BENCH_WORK/home"
    cd "$BENCH_WORK/home" || exit 1
    HOME=$BENCH_WORK/home start_timed "$name" "$QUIET" "$@"
    cd "$BENCH_WORK" || exit 1
    start="$window_ms $drawing_ms $content_ms"
    left=$((10000 - ${content_ms%.*}))
    [ "$left" -gt 0 ] && sleep "$(awk -v ms="$left" 'BEGIN { print ms / 1000 }')"
    memory="$(rss_kb "$pid") $(pss_kb "$pid")"
}
# Measures idle and motion; window point (X, Y) is where the motion starts, STEP window
# pixels a move to the right, 40 moves each way. Prints CPU %, wakeups/s and the X
# server's CPU % for each.
idle_and_motion() {
    local x=$1 y=$2 step=$3 idle motion chain mover
    xdotool mousemove --window "$win" "$x" "$y"
    sleep 1
    idle=$(measure "$pid" "$D" | awk '{print $1, $2, $7}')
    chain=$(motion_chain "$win" "$((D + 2))" "$x" "$y" "$step" 0 40)
    # shellcheck disable=SC2086
    xdotool $chain &
    mover=$!
    sleep 1
    motion=$(measure "$pid" "$D" | awk '{print $1, $2, $7}')
    wait "$mover"
    echo "$idle $motion"
}

for ((round = 1; round <= ROUNDS; round++)); do
    for i in "${!zars[@]}"; do
        start_program 'ZAR' "${zars[i]}" -n
        # A 500 x 400 cm room: the window is the screen scaled by 2.
        xdotool key --window "$win" alt+n; sleep 0.6
        xdotool type --window "$win" --delay 250 500; sleep 0.4
        xdotool key --window "$win" Tab; sleep 0.6
        xdotool type --window "$win" --delay 250 400; sleep 0.4
        xdotool key --window "$win" Return; sleep 0.6
        echo "zar$i $start $memory $(idle_and_motion 300 200 8)" >>"$results"
        stop_tree "$pid"
    done
    if [ "${SH3D:-1}" != 0 ]; then
        for variant in stock no-3d-view-no-gl; do
            cmd=sweethome3d
            [ "$variant" = stock ] || cmd=$BENCH_WORK/sh3d-$variant
            start_program 'Sweet Home 3D$' "$cmd"
            # The plan fills the upper right of the window.
            eval "$(xdotool getwindowgeometry --shell "$win")"
            echo "sh3d-$variant $start $memory $(idle_and_motion $((WIDTH / 2)) $((HEIGHT / 4)) 8)" >>"$results"
            stop_tree "$pid"
        done
    fi
done

medians <"$results" >"$BENCH_WORK/medians"
for i in "${!zars[@]}"; do echo "zar$i: ${zars[i]}"; done
echo "$ROUNDS round(s), medians; start in ms to window / drawing / content (quiet $QUIET ms); idle and motion"
echo "$D s each: the program's CPU %, its wakeups/s (voluntary context switches), the X server's CPU %"
printf '%-22s %22s %7s %7s %7s %9s %7s %8s %7s %7s\n' program "start ms" "RSS MB" "PSS MB" "idle %" "idle wk/s" "X %" \
    "motion %" "mo wk/s" "X %"
while read -r name sw sd sc rss pss ic iw ix mc mw mx; do
    printf '%-22s %6.0f / %5.0f / %5.0f %7.1f %7.1f %7.3f %9.1f %7.3f %8.3f %7.1f %7.3f\n' "$name" "$sw" "$sd" "$sc" \
        "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" "$(awk -v k="$pss" 'BEGIN { print k / 1024 }')" \
        "$ic" "$iw" "$ix" "$mc" "$mw" "$mx"
done <"$BENCH_WORK/medians"
if [ "${SH3D:-1}" != 0 ]; then
    last=zar$((${#zars[@]} - 1))
    echo "Sweet Home 3D over $last (CPU: the program's and the X server's together):"
    awk -v z="$last" '
        function ratio(b, a) { return a > 0 ? sprintf("x%.1f", b / a) : (b > 0 ? "(zar: 0)" : "-") }
        { v[$1] = $0 } END {
        split(v[z], a, " ")
        for (n in v) if (n ~ /^sh3d/) {
            split(v[n], b, " ")
            printf "  %-26s window %s, content %s, PSS %s, idle CPU %s, idle wakeups %s, motion CPU %s\n", n,
                ratio(b[2], a[2]), ratio(b[4], a[4]), ratio(b[6], a[6]), ratio(b[7] + b[9], a[7] + a[9]),
                ratio(b[8], a[8]), ratio(b[10] + b[12], a[10] + a[12])
        }
    }' "$BENCH_WORK/medians"
fi
