#!/usr/bin/env bash
# Configures and builds one preset incrementally. Usage: scripts/build.sh PRESET [targets...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
dir=build/$preset
# Configured every time (it takes a moment): libraries that ./test or ./bench installed since the last
# run then join the build.
# TALLOWMERE_CMAKE_ARGS adds cache settings (CI sets -DTALLOWMERE_LEAN_TESTS=ON).
# shellcheck disable=SC2086
cmake --preset "$preset" ${TALLOWMERE_CMAKE_ARGS:-} >/dev/null
jobs=${TALLOWMERE_JOBS:-$(nproc)}
if [ $# -gt 0 ]; then
    cmake --build "$dir" -j "$jobs" --target "$@"
else
    cmake --build "$dir" -j "$jobs"
fi
