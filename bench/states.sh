#!/bin/bash
# What zar costs in each of its waiting states, in a real window under Xvfb, driven with
# xdotool: the share of one core, wakeups per second (voluntary context switches of all
# its threads), and from the window backend's own counts (ZAR_STATS) presentations,
# waits in the window system, delays and polls per second; beside them the X server's
# share of one core, which drawing for zar costs it.
# Usage: bench/states.sh [ZAR ...]   (default ./build/zar; several builds, such as one of
#        main and one of a branch, take turns within each round, so that a loaded
#        machine weighs on them alike)
# Environment: SECONDS_PER_STATE (default 5), ROUNDS (default 1; medians are printed).
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
bench_zars "$@"
ZAR=
tag=   # the build being measured, "@N", in the names of its states
bench_need Xvfb xdotool
D=${SECONDS_PER_STATE:-5}
ROUNDS=${ROUNDS:-1}
BENCH_WORK=$(mktemp -d)
bench_xvfb
results=$BENCH_WORK/results
bench_helper wakeup_floor libx11-dev -lX11
floor=$helper

win=
zar_pid=
stats=
bench_first_drawing
cd "$BENCH_WORK" || exit 1
# Starts zar in the work folder with ARGS, waits for its window's first drawing.
start_zar() {
    stats=$BENCH_WORK/stats.$RANDOM
    ZAR_STATS=$stats start_timed 'ZAR' 0 "$ZAR" "$@"
    zar_pid=$pid
    sleep 1
}
stop_zar() { stop_tree "$zar_pid"; }
# Screen pixel (X, Y) in window pixels: the screen is scaled by 2.
wx() { echo $((2 * $1 + 1)); }
to() { xdotool mousemove --window "$win" "$(wx "$1")" "$(wx "$2")"; }
click_at() { to "$1" "$2"; sleep 0.1; xdotool click "${3:-1}"; sleep 0.5; }
key() { xdotool key --window "$win" "$@"; sleep 0.6; }
type_text() { xdotool type --window "$win" --delay 250 "$1"; sleep 0.4; }
alive() { kill -0 "$zar_pid" 2>/dev/null || { echo "zar ended before the state '$1'" >&2; exit 1; }; }
# Measures the state NAME with the pointer still.
still() {
    alive "$1"
    sleep 0.5
    echo "$1$tag $(measure "$zar_pid" "$D" "$stats")" >>"$results"
}
# Measures the state NAME with the pointer moving at 50 moves a second from screen
# point (X, Y), STEPX, STEPY screen pixels a move, SPAN moves each way.
moving() {
    local name=$1 x=$2 y=$3 sx=$4 sy=$5 span=$6 chain mover
    alive "$name"
    chain=$(motion_chain "$win" "$((D + 2))" "$(wx "$x")" "$(wx "$y")" $((2 * sx)) $((2 * sy)) "$span")
    # shellcheck disable=SC2086
    xdotool $chain &
    mover=$!
    sleep 1
    echo "$name$tag $(measure "$zar_pid" "$D" "$stats")" >>"$results"
    wait "$mover"
}

for ((round = 1; round <= ROUNDS; round++)); do
    for ((z = 0; z < ${#zars[@]}; z++)); do
        ZAR=${zars[z]}
        tag=@$z
        start_zar -n
        to 320 300
        still main-loop-idle-no-room
        key alt+u                           # no room: "Není zadána žádná místnost."
        still message-box
        key Return
        key alt+k                           # the quit question
        still yes-no-box
        key Escape
        key alt+n                           # the room's size, its caret blinking
        still size-dialog-caret
        type_text 500; key Tab; type_text 400; key Return
        to 320 300
        still main-loop-idle
        moving main-loop-pointer-moving 150 100 4 3 50
        click_at 200 150 3                  # the floor menu, the pointer on its corner
        still popup-menu
        click_at 150 350                    # a click outside closes it
        key alt+j; type_text bench; key Return
        key alt+o                           # the open dialog lists bench.rzv
        still open-dialog
        key Escape
        key F1
        still help-page
        click_at 535 460                    # "Zpět"
        key alt+t
        still print-view
        key Escape
        key alt+m
        still measuring-phase-1
        click_at 150 350
        still measuring-phase-2
        click_at 150 350; click_at 150 350
        click_at 320 240 3                  # a new piece from the floor menu
        click_at 375 255
        type_text 60; key Tab; type_text 60; key Return
        to 320 240
        xdotool mousedown 1
        sleep 0.6
        still held-piece
        moving drag-pointer-moving 320 240 4 0 25
        xdotool mouseup 1
        sleep 0.5
        alive end
        stop_zar

        start_zar                           # with the about box
        to 320 420
        still about-animation
        stop_zar
    done
    tag=

    # What the clocks alone cost here, bare and with an update of the display at the
    # caret's, a drag's and the about box's rates: a process that does nothing else.
    for floor_run in 100 20 10 100:1 20:1 10:2; do
        period=${floor_run%%:*}
        every=${floor_run#*:}
        [ "$every" = "$floor_run" ] && every=
        # shellcheck disable=SC2086
        "$floor" "$period" $every &
        zar_pid=$!
        BENCH_PIDS+=("$zar_pid")
        stats=
        sleep 0.5
        still "floor-$((1000 / period))-wakeups${every:+-$((1000 / period / every))-updates}"
        stop_zar
    done
done

for ((z = 0; z < ${#zars[@]}; z++)); do echo "zar@$z: ${zars[z]}"; done
echo "$D s per state, $ROUNDS round(s), medians; wakeups = voluntary context switches; presents, waits,"
echo "delays, polls: the window backend's counts (waits: sleeps in the window system's wait);"
echo "floor-N[-M-updates]: a process that does nothing but wake N times a second [and send the display"
echo "M requests a second], the price of a clock [and its updates] alone; X %: the X server's CPU"
printf '%-38s %8s %10s %10s %8s %8s %10s %8s\n' state "CPU %" wakeups/s presents/s waits/s delays/s polls/s "X %"
# Each state's builds one under another, then the floors.
medians <"$results" | awk '{ split($1, n, "@"); key = n[1]; if (!(key in seen)) { seen[key] = ++k; order[k] = key }
                             rows[key] = rows[key] $0 "\n" }
                           END { for (i = 1; i <= k; i++) printf "%s", rows[order[i]] }' |
    while read -r s c w p wt d pl x; do
        printf '%-38s %8.3f %10.1f %10.1f %8.1f %8.1f %10.0f %8.3f\n' "$s" "$c" "$w" "$p" "$wt" "$d" "$pl" "$x"
    done
