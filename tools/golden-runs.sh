#!/usr/bin/env bash
# Runs every script of tools/golden under zar-script, each in a fresh directory of OUTDIR,
# and writes OUTDIR/MANIFEST: a checksum of every snapshot and file written, the exit code
# and the standard output. Two builds behave the same when their manifests are equal.
# The manifest of the program as it should behave is kept as tools/golden/MANIFEST:
# --check compares the runs with it (the suite does), --renew replaces it on purpose.
# Usage: tools/golden-runs.sh [--check | --renew] ZAR_SCRIPT [OUTDIR]
set -euo pipefail
mode=
case "${1:-}" in --check | --renew) mode=$1; shift ;; esac
[ $# -ge 1 ] || { echo "usage: $0 [--check | --renew] ZAR_SCRIPT [OUTDIR]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
kept="$here/golden/MANIFEST"
zs=$(realpath "$1")
out=${2:-}
if [ -z "$out" ]; then
    [ -n "$mode" ] || { echo "usage: $0 ZAR_SCRIPT OUTDIR" >&2; exit 2; }
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
for script in "$here"/golden/*.script; do
    name=$(basename "$script" .script)
    dir="$out/$name"
    mkdir -p "$dir"
    read -r -a args <<<"$(sed -n 's/^# args://p' "$script" | head -1)"
    set +e
    (cd "$dir" && "$zs" --out shots "$script" -- "${args[@]}" >stdout.txt 2>stderr.txt)
    echo $? >"$dir/exit-code"
    set -e
done
(cd "$out" && find . -type f ! -name MANIFEST | sort | xargs sha256sum >MANIFEST)
case "$mode" in
--check)
    if ! diff -u --label kept --label "this build" "$kept" "$out/MANIFEST"; then
        where=
        [ -n "${2:-}" ] && where=" (this build's runs are in $out)"
        echo "The golden runs differ from $kept$where."
        echo "Where the change is meant, renew it: tools/golden-runs.sh --renew build/zar-script"
        exit 1
    fi
    echo "$(wc -l <"$out/MANIFEST") files as in $kept"
    ;;
--renew)
    cp "$out/MANIFEST" "$kept"
    echo "$(wc -l <"$kept") files in $kept"
    ;;
*) echo "$(wc -l <"$out/MANIFEST") files in $out/MANIFEST" ;;
esac
