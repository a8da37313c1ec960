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
