#!/bin/bash
# run.sh as a user calls it from a folder of designs: the setup (install, build) runs in
# the repository, the program in the folder it was called from, with the arguments as given.
# A stand-in setup and program take the place of the real ones, so nothing is built here.
set -u
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

clone="$work/my clone"
mkdir -p "$clone/scripts" "$work/designs"
cp "$SOURCE/run.sh" "$clone/run.sh"
cat >"$clone/scripts/setup.sh" <<'SETUP'
setup_zar() {
    echo "setup $1 in $PWD" >>"$LOG"
    mkdir -p build
    printf '#!/bin/bash\necho "zar in $PWD:"\nprintf "[%%s]" "$@"\necho\n' >build/zar
    chmod +x build/zar
}
SETUP
export LOG="$work/setup.log"

cd "$work/designs" || exit 1
out=$("$clone/run.sh" -n "my plan.rzv" 2>&1) || fail "run.sh failed: $out"
[ "$(cat "$LOG")" = "setup program in $clone" ] || fail "the setup ran as: $(cat "$LOG")"
expected="zar in $work/designs:
[-n][my plan.rzv]"
[ "$out" = "$expected" ] || fail "run.sh started: $out"

# Called through a relative path from a folder below the clone, too.
mkdir "$clone/sub" && cd "$clone/sub" || exit 1
out=$(../run.sh 2>&1) || fail "../run.sh failed: $out"
[ "$out" = "zar in $clone/sub:
[]" ] || fail "../run.sh started: $out"
echo "run.sh: ok"
