#!/bin/bash
# The plan on paper for the fullest design: the time to draw and write a PDF and an SVG,
# in the process and as zar-render, zar-render's peak memory, and the files' sizes.
# Usage: bench/paper.sh [BUILD-DIR, default build] [SECONDS per figure, default 1] [ROUNDS, default 9]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target paper-bench zar-render >/dev/null
"$build/paper-bench" "$build/zar-render" "${2:-1}" "${3:-9}"
