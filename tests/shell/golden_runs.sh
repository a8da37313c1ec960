#!/bin/bash
# The fixed set of scripted runs behaves as the kept manifest says: every snapshot and
# file they write, their exit codes and their output. The runs stay in the build
# directory for looking at when they differ.
# Usage: golden_runs.sh ZAR ZAR_SCRIPT ZAR_RENDER BUILD_DIR
set -u
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
exec "$SOURCE/tools/golden-runs.sh" --check "$2" "$4/golden-runs"
