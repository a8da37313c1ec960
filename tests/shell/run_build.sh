#!/bin/bash
# run.sh's build, with a stand-in cmake: nothing of a build that works is printed, the
# whole log of one that fails is; nothing is built when nothing changed, and every
# change to what the build reads (a source edited, added or removed, the build file, the
# setup, the build's configuration, the program gone, an edit made while the build
# runs) builds again, as does the run after a failed build.
set -u
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

clone=$work/clone
mkdir -p "$clone/scripts" "$clone/src/sub" "$work/bin"
cp "$SOURCE/run.sh" "$clone/run.sh"
cp "$SOURCE/scripts/setup.sh" "$clone/scripts/setup.sh"
echo "project(x)" >"$clone/CMakeLists.txt"
echo "int a;" >"$clone/src/a.cpp"
echo "int b;" >"$clone/src/sub/b.h"

# Every package is there; cmake logs its calls, configures and builds as asked by
# FAIL_BUILD (fails, saying why) and EDIT_DURING_BUILD (a file to touch meanwhile).
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
printf 'install ok installed'
STUB
cat >"$work/bin/cmake" <<'STUB'
#!/bin/bash
echo "cmake $*" >>"$LOG"
if [ "$1" = -S ]; then
    [ -f build/CMakeCache.txt ] || echo "cache" >build/CMakeCache.txt
    echo "-- Configuring done"
    exit 0
fi
echo "[ 50%] Built target zar_gfx"
[ -n "${EDIT_DURING_BUILD:-}" ] && touch "$EDIT_DURING_BUILD"
if [ -n "${FAIL_BUILD:-}" ]; then
    echo "src/a.cpp:1: error: boom"
    exit 2
fi
printf '#!/bin/bash\necho "zar $*"\n' >build/zar
chmod +x build/zar
echo "[100%] Built target zar"
STUB
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" LOG="$work/cmake.log"
cd "$clone" || exit 1

# Sources last changed long ago, so that only what a case does is newer than a build.
age() { find "$clone" -path "$clone/build" -prune -o -exec touch -h -d @1000000000 {} +; }
# Runs run.sh; built is whether it built, out what it printed.
start() {
    : >"$LOG"
    out=$(./run.sh -n 2>&1)
    code=$?
    built=$([ -s "$LOG" ] && echo yes || echo no)
}
expect_run() {  # BUILT WHY
    start
    [ "$code" = 0 ] || fail "$2: run.sh ended with $code: $out"
    [ "$out" = "zar -n" ] || fail "$2: run.sh printed: $out"
    [ "$built" = "$1" ] || fail "$2: built: $built, wanted $1 ($(cat "$LOG"))"
}

age
expect_run yes "the first run"
[ "$(cat "$LOG")" = "cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j$(nproc) --target zar" ] || fail "the build ran as: $(cat "$LOG")"
expect_run no "nothing changed"

changes=(
    "echo 'int c;' >>src/a.cpp|a source edited"
    "echo 'int d;' >src/sub/new.cpp|a source added"
    "rm src/sub/b.h|a source removed"
    "echo '# more' >>CMakeLists.txt|the build file edited"
    "echo '# more' >>scripts/setup.sh|the setup edited"
    "touch build/CMakeCache.txt|the build configured again"
    "rm build/zar|the program removed"
)
for change in "${changes[@]}"; do
    age
    expect_run no "before: ${change#*|}"
    eval "${change%|*}"
    # As a person would: not within the moment of the build's start that counts as
    # its own (see build_program).
    sleep 0.1
    expect_run yes "${change#*|}"
    expect_run no "after: ${change#*|}"
done

age
rm build/zar
EDIT_DURING_BUILD=src/a.cpp expect_run yes "a build during which a source is edited"
sleep 0.1
expect_run yes "the run after a source was edited during its build"
expect_run no "after the edit made during a build"

age
echo 'int e;' >>src/a.cpp
FAIL_BUILD=1 start
[ "$code" != 0 ] || fail "run.sh ended with 0 after a failed build"
[ "$out" = "-- Configuring done
[ 50%] Built target zar_gfx
src/a.cpp:1: error: boom" ] || fail "a failed build printed: $out"
age
expect_run yes "the run after a failed build"
echo "run.sh build: ok"
