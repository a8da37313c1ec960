#!/bin/bash
# What the page costs in each of its waiting states, beside a blank page, in Debian's
# Chromium, headless (bench/page_bench.js): CPU of all the browser's processes, timers
# and animation frames a second. With --start: how soon it shows the program, online
# and from its service worker, and what its files weigh (bench/page_start.js).
# Usage: bench/page.sh [PAGE_DIR ...]   (default ./build-web, as ./web.sh writes it;
#        several builds of the page take turns within each round)
#        bench/page.sh --start [PAGE_DIR]
# Environment: ROUNDS (default 3, with --start 5; medians are printed),
#              SECONDS_PER_STATE (default 5).
# It drives Chromium with the playwright-core that ./web.sh test installs.
set -u
here=$(cd "$(dirname "$0")" && pwd)
bench=page_bench.js
if [ "${1:-}" = --start ]; then
    bench=page_start.js
    shift
    [ $# -le 1 ] || { echo "usage: bench/page.sh --start [PAGE_DIR]" >&2; exit 2; }
fi
[ $# -gt 0 ] || set -- ./build-web
dirs=()
for d in "$@"; do
    [ -f "$d/zar.wasm" ] || { echo "no page in $d (./web.sh builds one)" >&2; exit 1; }
    dirs+=("$(realpath "$d")")
done
modules=
for d in "$here/../build-web" "${dirs[@]}"; do
    [ -f "$d/.test-tools/node_modules/playwright-core/package.json" ] && { modules=$d/.test-tools/node_modules; break; }
done
[ -n "$modules" ] || { echo "no playwright-core: ./web.sh test installs it" >&2; exit 1; }
command -v chromium >/dev/null || { echo "chromium is not installed (./web.sh test installs it)" >&2; exit 1; }
exec node "$here/$bench" "$modules" "${dirs[@]}"
