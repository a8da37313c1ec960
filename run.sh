#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
setup_zar program
exec build/zar "$@"
