#!/usr/bin/env bash
# Installs the Debian packages the project needs, when some are missing.
# Usage: scripts/ensure-deps.sh [play|test|bench|web|web-test]
#   web: the browser build (Debian's emscripten, dpkg-dev to unpack Debian's source packages, Node.js);
#   web-test: that and Debian's chromium for the browser tests.
set -euo pipefail

purpose=${1:-test}

packages=(
    cmake ninja-build g++ pkg-config
    libsdl2-dev libsdl2-ttf-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
    libbullet-dev libbox2d-dev libglm-dev nlohmann-json3-dev libpng-dev
    fonts-dejavu-core
)
case "$purpose" in
    test) packages+=(libgtest-dev libgmock-dev clang libclang-rt-14-dev) ;;
    bench) packages+=(libbenchmark-dev libgtest-dev libgmock-dev) ;;
    web) packages+=(emscripten node-acorn dpkg-dev xz-utils) ;;
    web-test) packages+=(emscripten node-acorn dpkg-dev xz-utils chromium) ;;
esac
# Node.js and npm may come from elsewhere than Debian (a newer Node.js): only a missing command asks
# for Debian's.
case "$purpose" in
    web | web-test)
        command -v node >/dev/null 2>&1 || packages+=(nodejs)
        if [ "$purpose" = web-test ] && ! command -v npm >/dev/null 2>&1; then packages+=(npm); fi
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
    sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
    sudo_cmd=(sudo)
else
    echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >&2; then
    "${sudo_cmd[@]}" apt-get update >&2
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >&2
fi
