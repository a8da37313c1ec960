# A display of the test's own under Xvfb, for the tests of the real window (sourced).

# start_display DIR: starts Xvfb, 1600 x 1200 (the window is then the screen scaled by
# 2), on a display number it picks itself, and exports DISPLAY; its process id in
# xvfb_pid. REAL_WINDOW_XVFB: more options for it, such as "-extension MIT-SHM" for one
# that cannot share memory with its clients, as one on another machine. False when it
# does not start.
start_display() {
    local dir=$1
    # shellcheck disable=SC2086
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp ${REAL_WINDOW_XVFB:-} >"$dir/xvfb.log" 2>&1 3>"$dir/display.txt" &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$dir/display.txt" ] && break; sleep 0.1; done
    [ -s "$dir/display.txt" ] || return 1
    export DISPLAY=:$(head -n 1 "$dir/display.txt")
}

# window_test_setup TOOL...: checks that Xvfb and the tools are there, makes the test's
# folder (work) and goes into it; on exit the program (zar_pid) and the display
# (xvfb_pid) are ended and the folder removed. fail says why and ends the test.
window_test_setup() {
    local tool
    for tool in Xvfb "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
    done
    work=$(mktemp -d)
    xvfb_pid=
    zar_pid=
    trap window_test_cleanup EXIT
    cd "$work" || exit 1
}
window_test_cleanup() {
    [ -n "$zar_pid" ] && kill "$zar_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
fail() { echo "FAIL: $*"; exit 1; }

# await_window WHY: waits for the program's window, its id then in win; fails with WHY
# and the program's errors (err.txt in the test's folder) when none comes in 10 s.
await_window() {
    win=$(timeout 10 xdotool search --sync --name 'ZAR$' | head -n 1)
    [ -n "$win" ] || fail "$1 (stderr: $(cat "$work/err.txt"))"
}

# await_exit WHEN: waits up to 5 s for the program (zar_pid) to end, its exit code then
# in code; fails, saying it still runs after WHEN, when it does not.
await_exit() {
    for _ in $(seq 50); do kill -0 "$zar_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$zar_pid" 2>/dev/null && fail "zar still runs after $1"
    wait "$zar_pid"
    code=$?
    zar_pid=
}
