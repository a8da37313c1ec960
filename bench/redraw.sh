#!/bin/bash
# Full-redraw times of an ordinary full design and of hostile designs the loader
# accepts, and their ratios.
# Usage: bench/redraw.sh [BUILD-DIR, default build] [SECONDS per figure, default 1] [DESIGN-FILE-OR-DIR ...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target redraw-bench >/dev/null
"$build/redraw-bench" "${2:-1}" "${@:3}"
