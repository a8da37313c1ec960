#!/bin/bash
# The real window under Xvfb: no display is a start-up failure; the window has the program's icon; the screen scaled by a
# whole factor, the arrow drawn over it, and pixel for pixel the screen of the scripted run; the window never to be made
# smaller than the screen, keys and clicks taken, no window for --help, --version or a wrong command line, the quit key
# ending the program through its question, Alt+P writing the plan on paper, and the about box waking once a
# presentation, not once a frame.
# Usage: real_window.sh ZAR ZAR_SCRIPT
set -u
ZAR=$(realpath "$1")
ZAR_SCRIPT=$(realpath "$2")
source "$(dirname "$0")/../support/display.sh"
source "$(dirname "$0")/../support/long_session.sh"
window_test_setup xdotool xwd xprop convert
# The program's own state (unsaved work) stays in the test's folder.
export XDG_STATE_HOME="$work/state"

display=
for n in $(seq 140 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=:$n; break; }
done
[ -n "$display" ] || fail "no free display number"
# No display there yet: start-up failure F2 with SDL's reason, and no crash.
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" "$ZAR" -n >f2.txt 2>/dev/null
code=$?
[ "$code" = 1 ] || fail "without a display zar ended with exit code $code, wanted 1"
grep -q "^Chyba - pri inicializaci grafiky : ." f2.txt || fail "without a display zar printed: $(cat f2.txt)"
[ "$(wc -l <f2.txt)" = 1 ] || fail "without a display zar printed more than its line: $(cat f2.txt)"

# The display picks a number of its own and says it when it is ready, so that tests
# running side by side never share one.
start_display "$work" || fail "Xvfb did not start: $(cat xvfb.log)"

# With a display there: --help, --version and a wrong command line end at once with
# their exit code, and never open a window.
check_line() {
    local want=$1
    shift
    timeout 10 "$ZAR" "$@" >line.out 2>line.err
    local code=$?
    [ "$code" = "$want" ] || fail "zar $* ended with exit code $code, wanted $want"
}
check_line 0 --help
grep -q "^Použití: zar \[-n\] \[NÁVRH.rzv\]$" line.out || fail "zar --help printed: $(cat line.out)"
check_line 0 --version
[ "$(cat line.out)" = "Zar v1.40 (b116)" ] || fail "zar --version printed: $(cat line.out)"
for wrong in "-x" "a.rzv b.rzv"; do
    # shellcheck disable=SC2086
    check_line 2 $wrong
    [ ! -s line.out ] && [ "$(wc -l <line.err)" = 1 ] || fail "zar $wrong printed: $(cat line.out line.err)"
done
xdotool search --name 'ZAR$' >/dev/null 2>&1 && fail "a window opened for the command line alone"

ZAR_STATS="$work/stats" "$ZAR" -n >out.txt 2>err.txt &
zar_pid=$!
await_window "no window named ZAR appeared"

# The window's icon is the art the build draws into the icon theme: its 16-pixel icon
# with each pixel a 4 x 4 square, as ARGB words.
theme_icon=$(dirname "$ZAR")/icons/16x16/zar.png
[ -f "$theme_icon" ] || fail "no theme icon at $theme_icon"
want=$(convert "$theme_icon" -sample 400% rgba:- | od -An -v -tu1 -w4 |
       awk '{ printf("%s%.0f", (NR > 1 ? ", " : ""), ($4 == 0 ? 0 : (($4 * 256 + $1) * 256 + $2) * 256 + $3)) }')
got=$(xprop -id "$win" -notype 32c _NET_WM_ICON)
[ "$got" = "_NET_WM_ICON = 64, 64, $want" ] || fail "the window's icon: $(cut -c1-200 <<<"$got")"

eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -ge 1280 ] && [ "$HEIGHT" -ge 960 ] || fail "window is ${WIDTH}x$HEIGHT, wanted at least 1280x960"
# Below the screen's size whole rows and columns would be dropped: the window manager is
# told the screen is the least size.
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
grep -q "program specified minimum size: 640 by 480$" <<<"$hints" || fail "the window's size hints: $hints"

# A plain letter and a click on the empty floor: both leave the screen as it is.
xdotool mousemove --window "$win" 100 100
sleep 0.3
xdotool key --window "$win" x
xdotool click 1
sleep 0.5
kill -0 "$zar_pid" 2>/dev/null || fail "zar ended after a key and a click (stderr: $(cat err.txt))"

# Takes the window's picture into shot.png and the scaled screen, factor 2, centred in
# the window, into screen.png.
snap() {
    xwd -silent -id "$win" | convert xwd:- shot.png || fail "no screenshot"
    read -r shot_w shot_h < <(convert shot.png -format '%w %h\n' info:)
    left=$(((shot_w - 1280) / 2)); top=$(((shot_h - 960) / 2))
    convert shot.png -crop "1280x960+$left+$top" +repage screen.png
}
# The arrow: its face white, drawn in screen pixels scaled by 2, below its tip at
# window point (100, 100). Presentation follows the input within moments; allow for a
# loaded machine.
for _ in $(seq 30); do
    snap
    face=$(convert screen.png -format '%[fx:p{102,106}.r+p{103,107}.g+p{102,107}.b]' info:)
    [ "$face" = 3 ] && break
    sleep 0.2
done
[ "$face" = 3 ] || fail "no white arrow face at the pointer (got $face)"
[ "$shot_w" -ge 1280 ] && [ "$shot_h" -ge 960 ] || fail "screenshot is ${shot_w}x$shot_h"
# Black everywhere above the toolbar but for the arrow.
max=$(convert screen.png -crop 1280x880+0+0 +repage -fill black -draw "rectangle 96,96,130,140" \
      -format '%[fx:maxima]' info:)
[ "$max" = 0 ] || fail "the screen above the toolbar is not black (brightest $max)"
# The toolbar row holds the icons.
icons=$(convert screen.png -crop 1280x80+0+880 +repage -format '%[fx:maxima]' info:)
[ "$icons" != 0 ] || fail "the toolbar row is black: no icons"
# Nearest-neighbour whole scaling: the picture is made of 2 x 2 blocks.
convert screen.png -sample 50% -sample 200% blocks.png
diff_px=$(compare -metric AE screen.png blocks.png null: 2>&1)
[ "$diff_px" = 0 ] || fail "the screen is not scaled in 2 x 2 blocks ($diff_px pixels differ)"

# The window shows what the scripted run draws, pixel for pixel and in the palette's
# colours, apart from the arrow at screen point (50, 50): the question drawn over the
# screen, then the screen given back when it closes.
printf 'snap start\nkey alt+k\nsnap question\nkey esc\nsnap back\n' >same.txt
"$ZAR_SCRIPT" --out "$work" same.txt -- -n >/dev/null
[ -f question.png ] && [ -f back.png ] || fail "the scripted run wrote no snapshots"
# Whether the window's screen, halved, is the snapshot NAME once the arrow is covered.
same_as() {
    convert screen.png -sample 50% -fill black -draw 'rectangle 44,44,76,84' png24:window.png
    convert "$1.png" -fill black -draw 'rectangle 44,44,76,84' png24:script.png
    [ "$(compare -metric AE window.png script.png null: 2>&1)" = 0 ]
}
# Waits for the window to show the snapshot NAME.
await() {
    for _ in $(seq 30); do
        snap
        same_as "$1" && return 0
        sleep 0.2
    done
    return 1
}
await start || fail "the window does not show the screen of the scripted run"
# On X11 the window is drawn through the connection itself, unless SDL's window surface
# is asked for or the program was built without X11.
want=1
[ "${ZAR_WINDOW_SURFACE:-}" = 1 ] || [ "${ZAR_BUILT_WITHOUT_X11:-}" = 1 ] && want=0
own=$(awk '$1 == "own-connection" {print $2 + 0}' "$work/stats")
[ "$own" = "$want" ] || fail "drawing through the X11 connection itself: '$own', wanted $want"

# The quit key brings the program's own question; Esc closes it, and Enter answers it.
xdotool key --window "$win" alt+k
await question || fail "Alt+K showed no question, or not the scripted run's"
xdotool key --window "$win" Escape
await back || fail "the question's closing did not give back the screen"
xdotool key --window "$win" alt+k
await question || fail "Alt+K showed no question a second time"
xdotool key --window "$win" Return
await_exit "the quit question was answered"
[ "$code" = 0 ] || fail "zar ended with exit code $code"
grep -q "^ZAR - navrh rozmisteni nabytku v mistnosti$" out.txt || fail "no quit lines: $(cat out.txt)"

# The plan on paper from the window: Alt+P writes the opened design's PDF beside it.
session_setup >room.txt
"$ZAR_SCRIPT" --out "$work" room.txt -- -n >/dev/null
[ -f plan.rzv ] || fail "the scripted run saved no design"
"$ZAR" -n plan.rzv >out.txt 2>err.txt &
zar_pid=$!
await_window "no window for the design"
sleep 0.5
xdotool key --window "$win" alt+p
for _ in $(seq 50); do [ -s plan.pdf ] && break; sleep 0.1; done
[ "$(head -c 5 plan.pdf 2>/dev/null)" = "%PDF-" ] || fail "Alt+P wrote no plan.pdf (stderr: $(cat err.txt))"
xdotool key --window "$win" alt+k
sleep 0.3
xdotool key --window "$win" Return
await_exit "the second quit"

# The about box's frames come every 10 ms, faster than the display's refresh: a frame that
# could not be shown before its delay ends is drawn over at once, the two delays slept
# as one, so that the program wakes about once a presentation, not once a frame.
ZAR_STATS="$work/about-stats" "$ZAR" >/dev/null 2>err.txt &
zar_pid=$!
count() { awk -v k="$1" '$1 == k {print $2 + 0}' "$work/about-stats" 2>/dev/null; }
for _ in $(seq 50); do [ "$(count presents)" -gt 0 ] 2>/dev/null && break; sleep 0.1; done
sleep 0.5
d0=$(count delays); w0=$(count waits); p0=$(count presents)
sleep 2
d1=$(count delays); w1=$(count waits); p1=$(count presents)
kill "$zar_pid"
wait "$zar_pid" 2>/dev/null
zar_pid=
delays=$((d1 - d0)) waits=$((w1 - w0)) presents=$((p1 - p0))
[ "$delays" -ge 50 ] && [ "$presents" -ge 10 ] ||
    fail "the about box ran $delays frames and showed $presents in 2 s (stderr: $(cat err.txt))"
[ $((4 * waits)) -le $((3 * delays)) ] ||
    fail "the about box woke $waits times for $delays frames and $presents presentations in 2 s"
echo "real window: ok"
exit 0
