#!/usr/bin/env bash
# Builds the game for the browser: the WebAssembly libraries (build-deps.sh, once), then the game's own
# libraries and the browser entry with emscripten, then the static site folder build/web/site (the page,
# its loader, the script, the wasm and the packed content) that any web server can host.
#
#   browser/scripts/build.sh            prints the site folder on its last line
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
jobs="${TALLOWMERE_JOBS:-$(nproc)}"
[ "$jobs" -gt 4 ] && jobs=4
deps="$root/build/web-deps"
build="$root/build/web"
site="$build/site"
# Emscripten's JavaScript tools require Debian's node-acorn from /usr/share/nodejs, which a Node.js that
# is not Debian's own does not search.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

TALLOWMERE_JOBS=$jobs browser/scripts/build-deps.sh "$deps"

prefix="$deps/prefix"
# Configured every time, as scripts/build.sh does (a moment once the compiler checks are cached).
emcmake cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="-fexceptions" -DCMAKE_EXE_LINKER_FLAGS="-fexceptions" \
    -DTALLOWMERE_TESTS=OFF -DTALLOWMERE_BENCHMARKS=OFF \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DTALLOWMERE_WEB_DEPS="$prefix" \
    -DCMAKE_PROJECT_INCLUDE="$root/browser/cmake/WebProject.cmake" >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" --target tallowmere_web >&2

rm -rf "$site"
mkdir -p "$site"
cp "$build/apps/web/tallowmere.js" "$build/apps/web/tallowmere.wasm" "$build/apps/web/tallowmere.data" "$site/"
cp browser/index.html browser/loader.js "$site/"
# The loader's bar counts bytes against these sizes (a compressed download does not tell them).
{
    echo '{"files": {'
    sep=""
    for f in tallowmere.wasm tallowmere.data tallowmere.js; do
        printf '%s"%s": %s' "$sep" "$f" "$(stat -c %s "$site/$f")"
        sep=$',\n'
    done
    echo; echo '}}'
} >"$site/manifest.json"
echo "$site"
