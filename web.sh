#!/usr/bin/env bash
# The program as a web page, built with Debian's emscripten into build-web/ (index.html,
# zar-page.js, zar.js, zar.wasm).
#   ./web.sh              installs what is missing and builds the page
#   ./web.sh serve [PORT] builds it and serves it on http://127.0.0.1:PORT/ (default 8000)
#   ./web.sh test         builds it and runs its tests in Debian's Chromium against
#                         zar-script (the native build in build/ must be there:
#                         ./test.sh makes it)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

out=$PWD/build-web
# The version of the browser driver the test is known to work with: the last that runs on
# Debian 12's Node.js 18 (later ones need Node.js 20).
playwright=playwright-core@1.61.1

build_page() {
    install_missing --no-install-recommends emscripten
    # Debian's emscripten runs its JavaScript tools with the node modules of Debian's
    # packages, which node finds only when told where they are.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    emcmake cmake -S . -B "$out/.cmake" -DCMAKE_BUILD_TYPE=Release -DZAR_WEB_OUT="$out" >/dev/null
    cmake --build "$out/.cmake" -j"$jobs"
}

install_test_tools() {
    install_missing --no-install-recommends chromium nodejs
    command -v npm >/dev/null || install_missing --no-install-recommends npm
    local tools=$out/.test-tools
    if [ ! -f "$tools/node_modules/playwright-core/package.json" ] ||
        ! grep -q "\"version\": \"${playwright#*@}\"" "$tools/node_modules/playwright-core/package.json"; then
        mkdir -p "$tools"
        npm install --prefix "$tools" --no-save --no-package-lock --no-audit --no-fund --loglevel=error "$playwright"
    fi
}

case "${1:-build}" in
    build)
        build_page
        echo "The page is in $out: ./web.sh serve"
        ;;
    serve)
        build_page
        port=${2:-8000}
        echo "ZAR on http://127.0.0.1:$port/ (http://127.0.0.1:$port/?arg=-n starts it with -n); Ctrl+C stops"
        exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
        ;;
    test)
        build_page
        install_test_tools
        [ -x build/zar-script ] || { echo "build/zar-script is missing: run ./test.sh or build it first" >&2; exit 1; }
        status=0
        for t in page_test page_devices_test; do
            node "tests/platform/web/$t.js" "$out" build/zar-script "$out/.test-tools/node_modules" || status=1
        done
        exit $status
        ;;
    *)
        echo "usage: ./web.sh [build | serve [PORT] | test]" >&2
        exit 2
        ;;
esac
