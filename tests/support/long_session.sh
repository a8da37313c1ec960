# A long editing session for the tests that kill the program part way (sourced): a room
# saved as "plan", then changes one after another, each a line-by-line zar-script text.
# Ten pieces, each made in the middle of the floor and then dragged to a place of its own
# by the walls, then undo and redo by turns.

# The room alone is a change of its own, kept as a design without a name.
session_room() { printf 'key alt+n\ntype 500\nkey tab\ntype 400\nkey enter\nwait 1000\n'; }

session_setup() {
    session_room
    printf 'key alt+j\ntype plan\nkey enter\nwait 2000\n'
}

# session_change K: the input of change K (from 1).
session_change() {
    local k=$1 i
    if [ "$k" -le 20 ]; then
        i=$(((k - 1) / 2))
        if [ $((k % 2)) = 1 ]; then
            printf 'click right 300 200\nclick left 330 210\ntype %d\nkey tab\ntype %d\nkey enter\nwait 1000\n' \
                $((40 + 4 * i)) $((30 + 2 * i))
        else
            printf 'move 320 240\ndown left\nmove %d %d\nup left\n' $((150 + (i % 5) * 80)) $((110 + (i / 5) * 260))
        fi
    elif [ $((k % 2)) = 1 ]; then
        printf 'key code 26\n'
    else
        printf 'key code 25\n'
    fi
}

# session_script N [snap]: the setup and changes 1 to N; with "snap", a snapshot cK
# after change K, which says that the change is complete.
session_script() {
    local k
    session_setup
    for k in $(seq 1 "$1"); do
        session_change "$k"
        [ "${2:-}" = snap ] && printf 'snap c%d\n' "$k"
    done
    return 0
}

# session_references ZAR_SCRIPT DIR N OUT: OUT/K is the recovery file that change K
# leaves (OUT/K missing: none), each from a run of the setup and changes 1 to K in DIR,
# so that it names the design's file in DIR as a run there does; OUT/room that of the
# room before it was saved.
session_references() {
    local zs=$1 dir=$2 n=$3 out=$4 k
    mkdir -p "$out"
    for k in room $(seq 0 "$n"); do
        rm -rf "$dir" && mkdir -p "$dir"
        if [ "$k" = room ]; then session_room; else session_script "$k"; fi >"$dir/prefix.script"
        (cd "$dir" && "$zs" --out shots --state state prefix.script -- -n >/dev/null 2>&1)
        local kept
        kept=$(ls "$dir/state" 2>/dev/null | head -n 1)
        [ -n "$kept" ] && cp "$dir/state/$kept" "$out/$k"
    done
    rm -rf "$dir"
}

# session_kept STATE: the name of the one recovery file in the state folder, or nothing;
# the temporary files of a write in progress are not it.
session_kept() { ls "$1" 2>/dev/null | grep -v '^\.zar-' | head -n 1; }

# session_saved_is SAVED REF PATH: whether the design file SAVED is the recovery file REF
# without the path that follows the design there (PATH; empty for a design without a name).
session_saved_is() {
    local bytes
    bytes=$(($(stat -c %s "$2") - ${#3}))
    cmp -s "$1" <(head -c "$bytes" "$2")
}
