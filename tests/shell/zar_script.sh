#!/bin/bash
# The command-line contract of zar-script: exit codes, outputs, snapshots, speed.
# Usage: zar_script.sh ZAR ZAR_SCRIPT
set -u
ZS=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect CODE DESCRIPTION -- command...: runs it, keeps stdout in out.txt and stderr in err.txt
expect() {
    local want=$1 what=$2
    shift 3
    "$@" >out.txt 2>err.txt
    local got=$?
    [ "$got" -eq "$want" ] || fail "$what: exit code $got, wanted $want (stderr: $(cat err.txt))"
}

printf 'key enter\nwait 100\n' >plain.script
printf '# start\nkey enter\n\nmove 10\n' >bad.script
printf 'key enter\nwait 600000\nend\n' >long.script
printf 'wait 600000000000\n' >forever.script
printf 'snap first\nwait 100\nsnap second\n' >snap.script

expect 3 "script runs out" -- "$ZS" plain.script
[ ! -s out.txt ] || fail "a plain run printed: $(cat out.txt)"
expect 3 "program arguments" -- "$ZS" plain.script -- -n extra

expect 2 "bad line" -- "$ZS" bad.script
grep -q "line 4" err.txt || fail "bad line message does not name line 4: $(cat err.txt)"
[ ! -s out.txt ] || fail "the program started despite the bad line"
expect 2 "missing script" -- "$ZS" no-such.script
grep -q "no-such.script" err.txt || fail "missing script not named: $(cat err.txt)"
expect 2 "no script" -- "$ZS"
expect 2 "unknown option" -- "$ZS" --bogus plain.script
expect 2 "a state folder not given" -- "$ZS" --state
grep -q -- "--state needs a directory" err.txt || fail "no word of the missing state folder: $(cat err.txt)"
expect 2 "arguments without --" -- "$ZS" plain.script -n
expect 1 "a program option zar refuses" -- "$ZS" plain.script -- -x

expect 1 "no mouse" -- "$ZS" --no-mouse plain.script
[ "$(cat out.txt)" = "Chyba - neni nainstalovan ovladac mysi !" ] || fail "F1 output: $(cat out.txt)"

expect 1 "graphics error -3" -- "$ZS" --graphics-error -3 plain.script
[ "$(cat out.txt)" = "Chyba - pri inicializaci grafiky : Device driver file not found
Nebyl nalezen ovladac pro Vasi grafickou kartu !" ] || fail "F2 output for -3: $(cat out.txt)"

expect 1 "graphics error -2" -- "$ZS" --graphics-error -2 plain.script
[ "$(cat out.txt)" = "Chyba - pri inicializaci grafiky : Graphics hardware not detected" ] ||
    fail "F2 output for -2: $(cat out.txt)"

start=$(date +%s%N)
expect 3 "ten virtual minutes" -- "$ZS" long.script
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
[ "$elapsed_ms" -lt 1000 ] || fail "ten virtual minutes took ${elapsed_ms} ms"

start=$(date +%s%N)
expect 4 "wall-clock guard" -- "$ZS" --real-limit 0.2 forever.script
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
[ "$elapsed_ms" -lt 5000 ] || fail "the guard fired only after ${elapsed_ms} ms"
grep -q "virtual time" err.txt || fail "guard message lacks the virtual time: $(cat err.txt)"
expect 2 "bad real limit" -- "$ZS" --real-limit 0 plain.script

expect 3 "snapshots" -- "$ZS" --out shots/deep snap.script
for name in first second; do
    png=shots/deep/$name.png
    if [ ! -f "$png" ]; then
        fail "$png not written"
        continue
    fi
    # IHDR: width 640, height 480, bit depth 8, colour type 3 (palette); then a 48-byte PLTE.
    header=$(od -An -tx1 -j16 -N10 "$png" | tr -d ' \n')
    [ "$header" = "00000280000001e00803" ] || fail "$png header $header"
    plte=$(od -An -tx1 -j33 -N8 "$png" | tr -d ' \n')
    [ "$plte" = "00000030504c5445" ] || fail "$png palette chunk $plte"
done
expect 3 "snapshots in the current directory" -- "$ZS" snap.script
[ -f first.png ] || fail "snapshot without --out not in the current directory"

# A whole session run in an empty directory: a room, a door in its top wall, a snapshot
# and the design saved as "plan".
mkdir example && cd example || exit 1
cat >plan.script <<'SCRIPT'
# a 500 x 400 cm room, then a door in the left half of the top wall, then save as "plan"
key alt+n
type 500
key tab
type 400
key enter
click right 200 64
click left 230 75        # "Nové dveře": the wall menu opened at (200, 64)
type 90
key tab
type 50
key enter
snap door
key alt+j
type plan
key enter
wait 500
end
SCRIPT
expect 3 "the guide's example" -- "$ZS" --out shots plan.script -- -n
[ -f shots/door.png ] || fail "the example left no shots/door.png"
# The design file: the room record and one door record of 273 bytes each.
[ -f plan.rzv ] && [ "$(stat -c %s plan.rzv)" = 546 ] || fail "the example's plan.rzv: $(ls -l)"
left=$(ls | grep -v -x -e out.txt -e err.txt | tr '\n' ' ')
[ "$left" = "plan.rzv plan.script shots " ] || fail "the example left: $left"
[ ! -s out.txt ] || fail "the example printed: $(cat out.txt)"
cd .. || exit 1

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "all zar-script checks passed"
