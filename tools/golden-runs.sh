#!/usr/bin/env bash
# Runs every script of tools/golden under zar-script, each in a fresh directory of OUTDIR,
# and writes OUTDIR/MANIFEST: a checksum of every snapshot and file written, the exit code
# and the standard output. Two builds behave the same when their manifests are equal.
# Usage: tools/golden-runs.sh ZAR_SCRIPT OUTDIR
set -euo pipefail
zs=$(realpath "$1")
out=$2
here=$(cd "$(dirname "$0")" && pwd)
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
echo "$(wc -l <"$out/MANIFEST") files in $out/MANIFEST"
