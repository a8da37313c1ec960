#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as built (and builds the
# window once more without X11), once more under the address and undefined-behaviour
# sanitizers, with 300 random scripted sessions and each fuzz target for 60 s under the
# sanitizers before that (ZAR_SKIP_FUZZ=1 skips both); last the web page in a real
# browser.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
setup_zar tests
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build --output-on-failure -j"$jobs"
# The window without the X11 link, as it is built where there is no X11, and shown by it.
cmake -S . -B build-no-x11 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAR_X11_LINK=OFF >/dev/null
cmake --build build-no-x11 -j"$jobs" --target zar zar-script zar-render zar-icons
ctest --test-dir build-no-x11 --output-on-failure -R '^shell_real_window$'
if [ "${ZAR_SKIP_SANITIZERS:-}" != 1 ]; then
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZAR_SANITIZE=ON >/dev/null
    cmake --build build-sanitize -j"$jobs"
    if [ "${ZAR_SKIP_FUZZ:-}" != 1 ]; then
        bench/soak.sh 300 "$(( jobs < 4 ? jobs : 4 ))" 1 build-sanitize
        bench/fuzz.sh 60 build-fuzz
    fi
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
fi
if [ "${ZAR_SKIP_WEB:-}" != 1 ]; then
    ./web.sh test
fi
