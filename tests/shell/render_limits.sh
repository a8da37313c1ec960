#!/bin/bash
# zar-render's picture under a file-size limit, whether the limit's signal is left to end
# the program or ignored, as a parent may have set it: the write fails, zar-render says
# so and exits 1, and the picture that was there stays whole, with nothing beside it.
# Usage: render_limits.sh ZAR ZAR_SCRIPT ZAR_RENDER
set -u
ZS=$(realpath "$2")
ZR=$(realpath "$3")
plan=$(realpath "$(dirname "$0")/../../tools/plan.script")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$ZS" --out . "$plan" -- -n >/dev/null 2>&1
[ -f plan.rzv ] || { echo "FAIL: the plan script wrote no design"; exit 1; }
"$ZR" plan.rzv good.png || { echo "FAIL: zar-render without a limit failed"; exit 1; }
"$ZR" plan.rzv good.pcx || { echo "FAIL: zar-render without a limit failed"; exit 1; }

for picture in png pcx; do
    for signal in default ignored; do
        rm -rf try && mkdir try && cp plan.rzv "good.$picture" try/ && cd try || exit 1
        mv "good.$picture" "out.$picture"
        (
            [ "$signal" = ignored ] && trap '' XFSZ
            ulimit -f 1
            exec "$ZR" plan.rzv "out.$picture"
        ) >out.txt 2>err.txt
        code=$?
        what="$picture, signal $signal"
        [ "$code" = 1 ] || fail "$what: exit code $code, wanted 1"
        grep -q "^zar-render: out.$picture: " err.txt || fail "$what: nothing said on standard error: $(cat err.txt)"
        cmp -s "out.$picture" "../good.$picture" || fail "$what: the old picture was replaced"
        left=$(ls -A | grep -v -x -e plan.rzv -e "out.$picture" -e out.txt -e err.txt)
        [ -z "$left" ] || fail "$what: left behind: $left"
        cd .. || exit 1
    done
done

[ "$failures" = 0 ] || exit 1
echo "render limits: ok"
