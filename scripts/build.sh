#!/usr/bin/env bash
# Configures (once) and builds one preset incrementally. Usage: scripts/build.sh PRESET [targets...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
dir=build/$preset
if [ ! -f "$dir/build.ninja" ]; then
    cmake --preset "$preset" >&2
fi
jobs=${TALLOWMERE_JOBS:-$(nproc)}
if [ $# -gt 0 ]; then
    cmake --build "$dir" -j "$jobs" --target "$@"
else
    cmake --build "$dir" -j "$jobs"
fi
