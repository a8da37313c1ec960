#!/bin/bash
# The real window under Xvfb, killed (SIGKILL) at random moments of a session of changes
# to a saved design: each time, its recovery file holds the design after its last
# completed change (or the one being made), the next start asks, Ano gives that design
# back, and Alt+U writes it byte for byte; the session goes on from there. The title
# (WM_NAME) names the design and marks it while it is not saved: a save clears the mark,
# and so does an undo back to what was saved.
# Usage: window_recovery.sh ZAR ZAR_SCRIPT   (KILLS: how many, default 3)
set -u
ZAR=$(realpath "$1")
ZS=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/display.sh"
source "$here/../support/long_session.sh"
window_test_setup xdotool xprop xwd convert
start_display "$work" || fail "Xvfb did not start: $(cat xvfb.log)"

changes=10
kills=${KILLS:-3}
session=$work/session
export XDG_STATE_HOME=$work/xdg
state=$XDG_STATE_HOME/zar
session_references "$ZS" "$session" "$changes" "$work/refs"
mkdir -p "$session"
session_setup >setup.script
(cd "$session" && "$ZS" --out shots ../setup.script -- -n >/dev/null 2>&1)
[ -f "$session/plan.rzv" ] || fail "the scripted run saved no plan"
design=$session/plan.rzv  # what follows the design in its recovery file

win=
start_zar() {
    (cd "$session" && exec "$ZAR" -n plan.rzv >"$work/out.txt" 2>>"$work/err.txt") &
    zar_pid=$!
    await_window "no window"
    sleep 0.5
}
# Whether the window shows a question box: its green title bar at screen point (320, 195).
asking() {
    [ "$(xwd -silent -id "$win" | convert xwd:- -format '%[pixel:p{641,391}]' info: 2>/dev/null)" = "srgb(0,170,0)" ]
}
await_question() {
    for _ in $(seq 50); do asking && return 0; sleep 0.1; done
    fail "no question in the window"
}
# Built without X11, only SDL sets the title: in the C locale it hands X11 the UTF-8
# bytes as they are, though it calls them Latin-1, so the bytes are read.
if [ "${ZAR_BUILT_WITHOUT_X11:-}" = 1 ]; then
    title() {
        printf '%b' "$(xprop -id "$win" -notype 8x WM_NAME 2>/dev/null | sed -n 's/^WM_NAME = //p' |
                       sed 's/0x/\\x/g; s/, //g')"
    }
else
    title() { xprop -id "$win" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z0-9_]*) = "\(.*\)"$/\1/p'; }
fi
# Waits until the title is TITLE; WHEN says when in the failure.
await_title() {
    for _ in $(seq 50); do [ "$(title)" = "$1" ] && return 0; sleep 0.1; done
    fail "${2:-}: the title is '$(title)', wanted '$1'"
}
kept() { session_kept "$state"; }
# Waits until the recovery file is REF (missing: until there is none).
await_kept() {
    local ref=$1 file
    for _ in $(seq 60); do
        file=$(kept)
        if [ -f "$ref" ]; then [ -n "$file" ] && cmp -s "$state/$file" "$ref" && return 0
        else [ -z "$file" ] && return 0; fi
        sleep 0.1
    done
    return 1
}

# One line of a script as the user's own input in the window: the screen is scaled by 2.
at() { xdotool mousemove --window "$win" $((2 * $1 + 1)) $((2 * $2 + 1)); }
perform() {
    local word=$1 a=${2:-} b=${3:-} c=${4:-}
    case "$word" in
        key)
            case "$a" in
                tab) xdotool key --window "$win" Tab ;;
                enter) xdotool key --window "$win" Return ;;
                code) [ "$b" = 26 ] && xdotool key --window "$win" ctrl+z || xdotool key --window "$win" ctrl+y ;;
                *) xdotool key --window "$win" "$a" ;;
            esac ;;
        type) xdotool type --window "$win" --delay 250 "$a" ;;
        move) at "$a" "$b" ;;
        down) xdotool mousedown 1 ;;
        up) xdotool mouseup 1 ;;
        click) at "$b" "$c"; sleep 0.05; [ "$a" = right ] && xdotool click 3 || xdotool click 1 ;;
        wait) sleep "$(awk -v ms="$a" 'BEGIN { print ms / 1000 }')"; return ;;
    esac
    sleep 0.4
}
# Change K; with a second argument, the program is killed after that many of its lines
# and a random moment more.
change() {
    local k=$1 stop=${2:-0} n=0 line
    while IFS= read -r line; do
        # shellcheck disable=SC2086
        perform $line
        n=$((n + 1))
        if [ "$n" = "$stop" ]; then
            sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", r / 32768 * 0.6 }')"
            kill -KILL "$zar_pid"
            wait "$zar_pid" 2>/dev/null
            zar_pid=
            return
        fi
    done < <(session_change "$k")
}

# The changes at which the program is killed, each after a random number of its lines.
mapfile -t kill_at < <(seq 1 "$changes" | shuf -n "$kills" | sort -n)
start_zar
await_title "plan.rzv – ZAR" "at the start"
k=1 tried=0 restored=0
saved_k=0  # the change whose design the file on the disk holds
while [ "$k" -le "$changes" ]; do
    if [ "$tried" -lt "$kills" ] && [ "$k" = "${kill_at[$tried]}" ]; then
        stop_line=$((RANDOM % $(session_change "$k" | wc -l) + 1))
        change "$k" "$stop_line"
        tried=$((tried + 1))
        # The change was completed, or it was not: then what was kept is the design
        # before it, or nothing when that was the one saved.
        file=$(kept)
        if [ -n "$file" ] && cmp -s "$state/$file" "refs/$k"; then done_k=$k
        elif [ -n "$file" ] && cmp -s "$state/$file" "refs/$((k - 1))"; then done_k=$((k - 1))
        elif [ -z "$file" ] && [ "$saved_k" = $((k - 1)) ]; then done_k=$saved_k
        else
            fail "killed in change $k after its line $stop_line: the recovery file (${file:-none}) is neither the design before it nor after it"
        fi
        start_zar
        if [ "$done_k" != "$saved_k" ]; then
            await_question
            xdotool key --window "$win" Return   # Ano
            await_title "plan.rzv * – ZAR" "restored after a kill in change $k"
            xdotool key --window "$win" alt+u
            await_title "plan.rzv – ZAR" "saved after a kill in change $k"
            session_saved_is "$session/plan.rzv" "refs/$done_k" "$design" ||
                fail "killed in change $k: the restored design saved is not the design after change $done_k"
            restored=$((restored + 1))
            saved_k=$done_k
        else
            await_title "plan.rzv – ZAR" "started again after a kill in change $k"
        fi
        k=$((done_k + 1))
        continue
    fi
    change "$k"
    await_kept "refs/$k" || fail "change $k made in the window is not the scripted run's"
    [ "$(title)" = "plan.rzv * – ZAR" ] || fail "after change $k the title is '$(title)'"
    k=$((k + 1))
done

xdotool key --window "$win" alt+u
await_title "plan.rzv – ZAR" "saved at the end"
session_saved_is "$session/plan.rzv" "refs/$changes" "$design" || fail "the last save is not the session's design"
# A save clears the mark, an undo away from what was saved sets it, a redo back clears it.
# (A restored design has nothing to undo: one more change gives it something.)
change $((changes + 1))
await_title "plan.rzv * – ZAR" "changed once more"
xdotool key --window "$win" alt+u
await_title "plan.rzv – ZAR" "saved once more"
xdotool key --window "$win" ctrl+z
await_title "plan.rzv * – ZAR" "undone after the save"
xdotool key --window "$win" ctrl+y
await_title "plan.rzv – ZAR" "made again"
[ -z "$(kept)" ] || fail "a recovery file is left for the saved design"
xdotool key --window "$win" alt+k
sleep 0.6
xdotool key --window "$win" Return
await_exit "its quit question was answered"
[ "$code" = 0 ] || fail "zar ended with exit code $code after its quit question: $(cat "$work/err.txt")"
echo "window recovery: $tried killed, $restored restored (the others killed before their change was kept)"
echo "window recovery: ok"
exit 0
