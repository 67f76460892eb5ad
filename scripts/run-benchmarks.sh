#!/usr/bin/env bash
# Runs every benchmark binary of a build folder and collects their ratio lines at the end.
set -euo pipefail
dir=$1
ratios=$(mktemp)
trap 'rm -f "$ratios"' EXIT
for b in "$dir"/benchmarks/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" | tee -a "$ratios"
done
# The campaign's difficulty, played by the human-like bot (a minute or two).
echo "== difficulty"
"$(dirname "$0")/difficulty.sh" "$dir" | tee -a "$ratios"
echo
echo "== ratios"
sed -e "s/\x1b\[[0-9;]*m//g" "$ratios" | grep -E "^ratio " || true
