#!/bin/bash
# How soon the page shows the program, online and from its service worker, and what its
# files weigh as they are and gzipped (bench/page_start.js), in Debian's Chromium,
# headless.
# Usage: bench/page_start.sh [PAGE_DIR]   (default ./build-web, as ./web.sh writes it)
# Environment: ROUNDS (default 5; medians are printed).
# It drives Chromium with the playwright-core that ./web.sh test installs.
set -u
here=$(cd "$(dirname "$0")" && pwd)
dir=$(realpath "${1:-./build-web}")
[ -f "$dir/zar-sw.js" ] || { echo "no page in $dir (./web.sh builds one)" >&2; exit 1; }
modules=
for d in "$here/../build-web" "$dir"; do
    [ -f "$d/.test-tools/node_modules/playwright-core/package.json" ] && { modules=$d/.test-tools/node_modules; break; }
done
[ -n "$modules" ] || { echo "no playwright-core: ./web.sh test installs it" >&2; exit 1; }
command -v chromium >/dev/null || { echo "chromium is not installed (./web.sh test installs it)" >&2; exit 1; }
exec node "$here/page_start.js" "$modules" "$dir"
