#!/usr/bin/env bash
# Installs what is missing, builds in the repository (quietly, and only when something
# the build reads changed), and starts the editor with the given arguments in the
# directory it was called from: designs and pictures go there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
(cd "$here" && source scripts/setup.sh && setup_zar program)
exec "$here/build/zar" "$@"
