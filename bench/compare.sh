#!/bin/bash
# zar beside Sweet Home 3D (Debian's sweethome3d, installed when missing), measured the
# same way in the same run under Xvfb, each started afresh every round:
#   start      from starting the process to its main window being shown (polled every
#              10 ms with xdotool; the same test for every program)
#   memory     resident set of the whole process tree 10 s after the start
#   idle       CPU share of one core and wakeups per second, pointer still (zar: the main
#              loop with a 500 x 400 cm room on the screen; Sweet Home 3D: a new home)
#   motion     the same with the pointer moving over the plan, 50 moves a second
# Sweet Home 3D runs twice: stock, and without OpenGL (no 3D view, Java2D without OpenGL).
# Usage: bench/compare.sh [ZAR ...]   (default ./build/zar; several builds side by side,
#        the ratios are taken against the last)
# Environment: ROUNDS (default 6; medians are printed), SECONDS_PER_STATE (default 5),
#              SH3D=0 to leave Sweet Home 3D out.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
bench_zars "$@"
ROUNDS=${ROUNDS:-6}
D=${SECONDS_PER_STATE:-5}
bench_need Xvfb xdotool
if [ "${SH3D:-1}" != 0 ] && ! command -v sweethome3d >/dev/null; then
    echo "installing sweethome3d" >&2
    sudo_=; [ "$(id -u)" = 0 ] || sudo_=sudo
    DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y sweethome3d >/dev/null || exit 1
fi
BENCH_WORK=$(mktemp -d)
bench_xvfb
results=$BENCH_WORK/results

# Without OpenGL: the stock wrapper with Java2D's OpenGL pipeline off and the 3D view off.
if [ "${SH3D:-1}" != 0 ]; then
    sed -e 's/-Dsun.java2d.opengl=true/-Dsun.java2d.opengl=false -Dcom.eteks.sweethome3d.no3D=true/' \
        "$(command -v sweethome3d)" >"$BENCH_WORK/sh3d-no-opengl"
    chmod +x "$BENCH_WORK/sh3d-no-opengl"
fi

pid=
win=
# Starts COMMAND... in a fresh home folder; sets pid, win and start_ms (to the window
# named NAME being shown).
start_program() {
    local name=$1 t0 w
    shift
    rm -rf "$BENCH_WORK/home"
    mkdir -p "$BENCH_WORK/home"
    t0=$(now_ms)
    (cd "$BENCH_WORK/home" && HOME=$BENCH_WORK/home exec "$@" >/dev/null 2>&1) &
    pid=$!
    BENCH_PIDS+=("$pid")
    win=
    for _ in $(seq 6000); do
        w=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1)
        [ -n "$w" ] && { win=$w; break; }
        sleep 0.01
    done
    [ -n "$win" ] || { echo "no window '$name' from $*" >&2; exit 1; }
    start_ms=$(($(now_ms) - t0))
    start_t0=$t0
}
stop_program() {
    local p
    for p in $(tree_pids "$pid" | tac); do kill "$p" 2>/dev/null; done
    wait "$pid" 2>/dev/null
}
# Waits until 10 s after the start, then prints the resident set in kB.
rss_at_ten() {
    local left=$((10000 - ($(now_ms) - start_t0)))
    [ "$left" -gt 0 ] && sleep "$(awk -v ms="$left" 'BEGIN { print ms / 1000 }')"
    rss_kb "$pid"
}
# Measures idle and motion; window point (X, Y) is where the motion starts, STEP window
# pixels a move to the right, 40 moves each way.
idle_and_motion() {
    local x=$1 y=$2 step=$3 idle motion chain mover
    xdotool mousemove --window "$win" "$x" "$y"
    sleep 1
    idle=$(measure "$pid" "$D" | awk '{print $1, $2}')
    chain=$(motion_chain "$win" "$((D + 2))" "$x" "$y" "$step" 0 40)
    # shellcheck disable=SC2086
    xdotool $chain &
    mover=$!
    sleep 1
    motion=$(measure "$pid" "$D" | awk '{print $1, $2}')
    wait "$mover"
    echo "$idle $motion"
}

for ((round = 1; round <= ROUNDS; round++)); do
    for i in "${!zars[@]}"; do
        start_program 'ZAR$' "${zars[i]}" -n
        s=$start_ms
        m=$(rss_at_ten)
        # A 500 x 400 cm room: the window is the screen scaled by 2.
        xdotool key --window "$win" alt+n; sleep 0.6
        xdotool type --window "$win" --delay 250 500; sleep 0.4
        xdotool key --window "$win" Tab; sleep 0.6
        xdotool type --window "$win" --delay 250 400; sleep 0.4
        xdotool key --window "$win" Return; sleep 0.6
        echo "zar$i $s $m $(idle_and_motion 300 200 8)" >>"$results"
        stop_program
    done
    if [ "${SH3D:-1}" != 0 ]; then
        for variant in stock no-opengl; do
            cmd=sweethome3d
            [ "$variant" = no-opengl ] && cmd=$BENCH_WORK/sh3d-no-opengl
            start_program 'Sweet Home 3D$' "$cmd"
            s=$start_ms
            m=$(rss_at_ten)
            # The plan fills the upper right of the window.
            eval "$(xdotool getwindowgeometry --shell "$win")"
            echo "sh3d-$variant $s $m $(idle_and_motion $((WIDTH / 2)) $((HEIGHT / 4)) 8)" >>"$results"
            stop_program
        done
    fi
done

medians <"$results" >"$BENCH_WORK/medians"
for i in "${!zars[@]}"; do echo "zar$i: ${zars[i]}"; done
echo "$ROUNDS round(s), medians; idle and motion $D s each; wakeups = voluntary context switches"
printf '%-16s %10s %10s %8s %10s %9s %10s\n' program "start ms" "RSS MB" "idle %" "idle wk/s" "motion %" "motion wk/s"
while read -r name s m ic iw mc mw; do
    printf '%-16s %10.0f %10.1f %8.3f %10.1f %9.3f %10.1f\n' "$name" "$s" "$(awk -v k="$m" 'BEGIN { print k / 1024 }')" \
        "$ic" "$iw" "$mc" "$mw"
done <"$BENCH_WORK/medians"
if [ "${SH3D:-1}" != 0 ]; then
    last=zar$((${#zars[@]} - 1))
    echo "Sweet Home 3D over $last:"
    awk -v z="$last" '
        function ratio(b, a) { return a > 0 ? sprintf("x%.1f", b / a) : (b > 0 ? "(zar: 0)" : "-") }
        { v[$1] = $0 } END {
        split(v[z], a, " ")
        for (n in v) if (n ~ /^sh3d/) {
            split(v[n], b, " ")
            printf "  %-16s start %s, memory %s, idle CPU %s, idle wakeups %s, motion CPU %s\n", n,
                ratio(b[2], a[2]), ratio(b[3], a[3]), ratio(b[4], a[4]), ratio(b[5], a[5]), ratio(b[6], a[6])
        }
    }' "$BENCH_WORK/medians"
fi
