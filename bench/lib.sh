# Shared by the benches: a display of their own, starts timed on its side, and what a
# process tree costs. Sourced, not run. Every figure is read from /proc; nothing here
# needs root but installing a missing package (through sudo).

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BENCH_PIDS=()   # processes the bench started, ended on exit
bench_cleanup() {
    local i
    for ((i = ${#BENCH_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${BENCH_PIDS[i]}" 2>/dev/null
    done
    if [ -n "${BENCH_WORK:-}" ]; then rm -rf "$BENCH_WORK"; fi
}
trap bench_cleanup EXIT
trap 'exit 1' INT TERM HUP

# The builds of zar to measure, the arguments or ./build/zar, as full paths in zars.
bench_zars() {
    local z
    [ $# -gt 0 ] || set -- ./build/zar
    zars=()
    for z in "$@"; do
        z=$(realpath "$z")
        [ -x "$z" ] || { echo "no program at $z" >&2; exit 1; }
        zars+=("$z")
    done
}

bench_need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed (see scripts/setup.sh)" >&2; exit 1; }
    done
}

# Starts Xvfb on a free display, 1600 x 1200 like the real-window test, so that the
# window is the screen scaled by 2; exports DISPLAY and sets XVFB_PID.
XVFB_PID=
bench_xvfb() {
    local n display=
    for n in $(seq 200 260); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=:$n; break; }
    done
    [ -n "$display" ] || { echo "no free display number" >&2; exit 1; }
    Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    BENCH_PIDS+=("$XVFB_PID")
    export DISPLAY=$display
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && return; sleep 0.1; done
    echo "Xvfb did not start" >&2
    exit 1
}

# Ends the Xvfb that bench_xvfb started and waits until its display is free again.
bench_xvfb_stop() {
    [ -n "$XVFB_PID" ] || return
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    while [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] || [ -e "/tmp/.X${DISPLAY#:}-lock" ]; do sleep 0.01; done
    XVFB_PID=
}

# Builds the bench's helper program bench/NAME.cpp into the work folder with the
# libraries LIBS, installing the Debian packages PACKAGES first when they are missing
# (through scripts/setup.sh); sets helper to its path.
bench_helper() {
    local name=$1 packages=$2
    shift 2
    # shellcheck source=../scripts/setup.sh
    source "$BENCH_DIR/../scripts/setup.sh"
    # shellcheck disable=SC2086
    install_missing $packages >&2 || exit 1
    helper=$BENCH_WORK/${name//_/-}
    c++ -O2 -o "$helper" "$BENCH_DIR/$name.cpp" "$@" || exit 1
}

# Starts COMMAND... through first-drawing (bench/first_drawing.cpp, built by
# bench_first_drawing), which waits for its window named NAME and its first picture;
# sets pid, win, window_ms, drawing_ms and content_ms. QUIET ms without drawing end the
# picture.
first_drawing=
bench_first_drawing() {
    bench_helper first_drawing "libx11-dev libxdamage-dev" -lX11 -lXdamage -lXfixes
    first_drawing=$helper
}
start_timed() {
    local name=$1 quiet=$2 out=$BENCH_WORK/first-drawing.out
    shift 2
    # A state folder of the bench's own: no recovery file of the user's is offered or left.
    XDG_STATE_HOME=$BENCH_WORK/state "$first_drawing" "$name" "$quiet" 60 "$@" >"$out"
    pid=$(awk '$1 == "pid" {print $2}' "$out")
    [ -n "$pid" ] && BENCH_PIDS+=("$pid")
    read -r window_ms win < <(awk '$1 == "window" {print $2, $3}' "$out")
    drawing_ms=$(awk '$1 == "drawing" {print $2}' "$out")
    content_ms=$(awk '$1 == "content" {print $2}' "$out")
    [ "${win:-0}" != 0 ] && [ "$drawing_ms" != - ] || { echo "no window '$name' drawn by $*" >&2; exit 1; }
}

# Ends the process tree of PID, children first, and waits until all of it is gone (it
# need not be a child of this shell).
stop_tree() {
    local pids p
    pids=$(tree_pids "$1" | tac)
    for p in $pids; do kill "$p" 2>/dev/null; done
    for p in $pids; do
        while kill -0 "$p" 2>/dev/null && [ "$(awk '{print $3}' /proc/"$p"/stat 2>/dev/null)" != Z ]; do sleep 0.01; done
    done
    wait "$1" 2>/dev/null
}

# The process and all its descendants.
tree_pids() {
    local pid=$1 child
    echo "$pid"
    for child in $(pgrep -P "$pid"); do tree_pids "$child"; done
}

# Nanoseconds on a CPU, summed over every thread of the tree.
cpu_ns() {
    local p
    for p in $(tree_pids "$1"); do cat /proc/"$p"/task/*/schedstat 2>/dev/null; done | awk '{s += $1} END {printf "%.0f\n", s}'
}

# Voluntary context switches, summed over every thread of the tree: each is the thread
# going to sleep, so each is one wakeup.
wakeups() {
    local p
    for p in $(tree_pids "$1"); do cat /proc/"$p"/task/*/status 2>/dev/null; done |
        awk '$1 == "voluntary_ctxt_switches:" {s += $2} END {printf "%.0f\n", s}'
}

rss_kb() {
    local p
    for p in $(tree_pids "$1"); do cat /proc/"$p"/status 2>/dev/null; done | awk '$1 == "VmRSS:" {s += $2} END {printf "%.0f\n", s}'
}

# The proportional set: each page shared with other processes (the X server's shared
# window canvas, libraries) counted by its share.
pss_kb() {
    local p
    for p in $(tree_pids "$1"); do cat /proc/"$p"/smaps_rollup 2>/dev/null; done | awk '$1 == "Pss:" {s += $2} END {printf "%.0f\n", s}'
}

# The time now into the variable named, in microseconds or milliseconds: bash's own
# clock, read without starting a process, so that timing a loop adds nothing to it.
now_us() { printf -v "$1" %s "${EPOCHREALTIME/[^0-9]/}"; }
now_ms() { now_us "$1"; printf -v "$1" %s "$((${!1} / 1000))"; }

# Starts PROGRAM -n in BENCH_WORK with its counts in the stats file NAME there; sets pid,
# and ms, the time from the start to its first presented frame.
first_frame() {
    local stats=$BENCH_WORK/stats.$2 t0 fp
    rm -f "$stats"
    now_ms t0
    (cd "$BENCH_WORK" && XDG_STATE_HOME=$BENCH_WORK/state ZAR_STATS=$stats exec "$1" -n >/dev/null 2>&1) &
    pid=$!
    BENCH_PIDS+=("$pid")
    for _ in $(seq 1000); do
        fp=$(stat_count "$stats" first-present-unix-ms)
        [ "$fp" -gt 0 ] && break
        sleep 0.01
    done
    [ "$fp" -gt 0 ] || { echo "$1 showed no frame" >&2; exit 1; }
    ms=$((fp - t0))
}

# One count from a ZAR_STATS file; 0 when there is none.
stat_count() {
    [ -n "$1" ] && [ -r "$1" ] || { echo 0; return; }
    awk -v k="$2" '$1 == k {printf "%.0f\n", $2; found = 1} END {if (!found) print 0}' "$1"
}

# Measures PID for SECONDS and prints: CPU %, wakeups/s, and from the stats file (when
# given) presents/s, waits/s, delays/s, polls/s, then the X server's CPU % (of
# XVFB_PID's, 0 without one): what drawing for the program costs it.
measure() {
    local pid=$1 seconds=$2 stats=${3:-} k
    local c0 w0 t0 x0 c1 w1 t1 x1 s0=() s1=()
    for k in presents waits delays polls; do s0+=("$(stat_count "$stats" $k)"); done
    x0=0 x1=0
    c0=$(cpu_ns "$pid"); w0=$(wakeups "$pid"); [ -n "$XVFB_PID" ] && x0=$(cpu_ns "$XVFB_PID"); now_ms t0
    sleep "$seconds"
    w1=$(wakeups "$pid"); c1=$(cpu_ns "$pid"); [ -n "$XVFB_PID" ] && x1=$(cpu_ns "$XVFB_PID"); now_ms t1
    for k in presents waits delays polls; do s1+=("$(stat_count "$stats" $k)"); done
    awk -v c="$((c1 - c0))" -v w="$((w1 - w0))" -v ms="$((t1 - t0))" -v x="$((x1 - x0))" \
        -v p="$((s1[0] - s0[0]))" -v wt="$((s1[1] - s0[1]))" -v d="$((s1[2] - s0[2]))" -v pl="$((s1[3] - s0[3]))" \
        'BEGIN { s = ms / 1000
                 printf "%.3f %.1f %.1f %.1f %.1f %.0f %.3f\n", 100 * c / 1e9 / s, w / s, p / s, wt / s, d / s, pl / s,
                        100 * x / 1e9 / s }'
}

# An xdotool command chain that moves the pointer over window WIN at 50 moves a
# second for SECONDS, to and fro along a line from (X, Y) with STEP pixels per move,
# SPAN moves each way.
motion_chain() {
    local win=$1 seconds=$2 x=$3 y=$4 stepx=$5 stepy=$6 span=$7 i n pos
    n=$((seconds * 50))
    for ((i = 0; i < n; i++)); do
        pos=$((i % (2 * span)))
        [ "$pos" -ge "$span" ] && pos=$((2 * span - pos))
        echo "mousemove --window $win $((x + pos * stepx)) $((y + pos * stepy)) sleep 0.02"
    done | tr '\n' ' '
}

# Medians per state of lines "STATE v1 v2 ...", in the order the states first came.
medians() {
    awk '{
        if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 }
        rows[$1] = rows[$1] (rows[$1] == "" ? "" : ";") $0
    } END {
        for (i = 1; i <= n; i++) {
            s = order[i]; m = split(rows[s], r, ";")
            split(r[1], f, " "); cols = length(f)
            line = s
            for (c = 2; c <= cols; c++) {
                for (j = 1; j <= m; j++) { split(r[j], f, " "); v[j] = f[c] + 0 }
                for (a = 1; a <= m; a++) for (b = a + 1; b <= m; b++) if (v[b] < v[a]) { t = v[a]; v[a] = v[b]; v[b] = t }
                med = (m % 2) ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2
                line = line " " med
            }
            print line
        }
    }'
}
