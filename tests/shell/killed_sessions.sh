#!/bin/bash
# zar-script killed (SIGKILL) at random moments of a long session of changes to a saved
# design, with a state folder: what it leaves in its recovery file is always the design
# after its last completed change (or the one being made when it was killed), never a
# piece of one; the next start, answered Ano, gives exactly that design back, and Alt+U
# writes it byte for byte under the design's own name.
# Usage: killed_sessions.sh ZAR ZAR_SCRIPT   (KILLS: how many, default 30)
set -u
ZS=$(realpath "$2")
source "$(dirname "$0")/../support/long_session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

changes=30
kills=${KILLS:-30}
session_references "$ZS" "$work/session" "$changes" "$work/refs"
session_script "$changes" snap >"$work/long.script"
# Ano, then the design saved: a named one by Alt+U under its name, the room that was
# never saved by Alt+J as "room".
printf 'wait 300\nkey enter\nwait 600\nkey alt+u\nwait 600\n' >"$work/restore.script"
printf 'wait 300\nkey enter\nwait 600\nkey alt+j\ntype room\nkey enter\nwait 2000\n' >"$work/restore-room.script"

# The whole session's length, so that the kills fall all over it.
start=$(date +%s%N)
mkdir -p session && (cd session && "$ZS" --out shots --state state ../long.script -- -n >/dev/null 2>&1)
whole_us=$((($(date +%s%N) - start) / 1000))
[ "$(ls session/shots | wc -l)" = "$changes" ] || { echo "FAIL: the whole session did not run"; exit 1; }

restored=0
during=0  # kills after a change was kept, before its snapshot was written
design=$work/session/plan.rzv  # what follows the design in its recovery file
for try in $(seq 1 "$kills"); do
    rm -rf session && mkdir session
    (cd session && exec "$ZS" --out shots --state state ../long.script -- -n >/dev/null 2>&1) &
    pid=$!
    sleep "$(awk -v us="$whole_us" -v r="$RANDOM" 'BEGIN { printf "%.6f", us * r / 32768 / 1e6 }')"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    # The last change whose snapshot was written is complete, and so is its recovery file.
    done_k=0
    for k in $(seq "$changes" -1 1); do [ -f "session/shots/c$k.png" ] && { done_k=$k; break; }; done
    kept=$(session_kept session/state)
    if [ -z "$kept" ]; then
        [ ! -f "refs/$done_k" ] || fail "kill $try: no recovery file after change $done_k"
        continue
    fi
    ok=
    candidates=("$done_k" $((done_k + 1)))
    [ "$done_k" = 0 ] && candidates+=(room)
    for k in "${candidates[@]}"; do
        [ -f "refs/$k" ] && cmp -s "session/state/$kept" "refs/$k" && ok=$k
    done
    [ -n "$ok" ] || { fail "kill $try: the recovery file is not the design after change $done_k or the next"; continue; }
    if [ "$ok" = room ]; then
        saved=session/room.rzv path=
        (cd session && "$ZS" --out shots --state state ../restore-room.script -- -n >/dev/null 2>&1)
    else
        saved=session/plan.rzv path=$design
        (cd session && "$ZS" --out shots --state state ../restore.script -- -n >/dev/null 2>&1)
    fi
    if session_saved_is "$saved" "refs/$ok" "$path" && [ -z "$(ls session/state)" ]; then
        restored=$((restored + 1))
        [ "$ok" = $((done_k + 1)) ] && during=$((during + 1))
    else
        fail "kill $try: the restored design saved is not the one left after change $ok"
    fi
done
echo "killed sessions: $kills tried, $restored restored ($during of them killed after a change was kept and before its snapshot), the rest killed before their first change"
[ "$failures" = 0 ] || exit 1
echo "killed sessions: ok"
