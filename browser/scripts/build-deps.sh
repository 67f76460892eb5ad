#!/usr/bin/env bash
# Builds, for WebAssembly, the libraries the engine links (zlib, libpng, FreeType, SDL2, SDL2_ttf, Bullet,
# Box2D) from Debian's own source packages, and installs them with the header-only GLM and nlohmann-json
# into one prefix that the browser build finds them in.
#
#   browser/scripts/build-deps.sh [DEPS_DIR]      (default build/web-deps)
#
# Sources come from `apt-get source` through a private sources list inside DEPS_DIR, so the machine's apt
# set-up is left as it is. Each library is built once: a stamp naming its source version skips it on the
# next run, so a second ./web spends no time here. Only the library targets the game links are built.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
deps="${1:-$root/build/web-deps}"
mkdir -p "$deps"
deps="$(cd "$deps" && pwd)"
jobs="${TALLOWMERE_JOBS:-$(nproc)}"
[ "$jobs" -gt 4 ] && jobs=4
prefix="$deps/prefix"
apt_dir="$deps/apt"
src="$deps/src"
work="$deps/build"
mkdir -p "$prefix" "$apt_dir/lists/partial" "$src" "$work"

# The source packages, in build order (each may use the ones before it).
packages=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf bullet box2d)

apt_private=(-o Dir::Etc::SourceParts="$apt_dir" -o Dir::Etc::SourceList=/dev/null
             -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
             -o APT::Sandbox::User=root)

log() { echo "web deps: $*" >&2; }

# The machine's own Debian entries (the archive and its security updates), with deb-src instead of deb.
write_sources_list() {
    local file="$apt_dir/debian-src.sources"
    [ -s "$file" ] || [ -s "$apt_dir/debian-src.list" ] && return
    local system=/etc/apt/sources.list.d/debian.sources
    if [ -f "$system" ]; then
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*debian/ {
                 sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$system" >"$file"
    fi
    if [ ! -s "$file" ]; then
        # A machine with the one-line format.
        rm -f "$file"
        grep -hE '^deb +(\[[^]]*\] +)?[a-z]+://[^ ]*debian' /etc/apt/sources.list 2>/dev/null |
            sed 's/^deb /deb-src /' >"$apt_dir/debian-src.list" || true
        [ -s "$apt_dir/debian-src.list" ] ||
            { echo "error: no Debian entry found in /etc/apt to read the sources from" >&2; exit 1; }
    fi
}

# Version of a source package as the private lists name it: the newest of the suites.
source_version() {
    local v best=""
    for v in $(apt-cache "${apt_private[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2 }'); do
        if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then best=$v; fi
    done
    echo "$best"
}

updated=0
ensure_lists() {
    [ "$updated" -eq 1 ] && return
    write_sources_list
    if [ -z "$(ls -A "$apt_dir/lists" 2>/dev/null | grep -v partial)" ] || [ "${1:-}" = force ]; then
        log "reading Debian's source lists (private to $apt_dir)"
        mkdir -p "$apt_dir/cache/archives/partial"
        apt-get "${apt_private[@]}" -qq update >&2
    fi
    updated=1
}

# Downloads and unpacks one source package (Debian's patches applied); prints its folder.
unpack() {
    local name=$1 version folder
    version=$(source_version "$name")
    if [ -z "$version" ]; then
        ensure_lists force
        version=$(source_version "$name")
    fi
    [ -n "$version" ] || { echo "error: Debian has no source package $name" >&2; exit 1; }
    # The Debian revision is in the folder's name: a new one is unpacked afresh, with its own patches.
    local plain=${version#*:}
    folder="$src/$name-$plain"
    if [ ! -f "$folder/.unpacked" ]; then
        rm -rf "$folder"
        (cd "$src" && apt-get "${apt_private[@]}" -qq source --download-only "$name=$version" >&2)
        dpkg-source -x "$src/${name}_${plain}.dsc" "$folder" >/dev/null
        touch "$folder/.unpacked"
    fi
    echo "$folder"
}

em_cmake() {
    local source=$1 build=$2
    shift 2
    emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$build.configure.log" 2>&1 ||
        { cat "$build.configure.log" >&2; exit 1; }
}

# zlib's CMake file wants the Windows resources Debian's tarball leaves out (and renames zconf.h in the
# source): its fifteen C files are compiled directly.
build_zlib() {
    local f objects=()
    for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees \
             trees uncompr zutil; do
        emcc -O2 -DHAVE_UNISTD_H -c "$1/$f.c" -o "$2/$f.o"
        objects+=("$2/$f.o")
    done
    mkdir -p "$prefix/lib" "$prefix/include"
    rm -f "$prefix/lib/libz.a"
    emar rcs "$prefix/lib/libz.a" "${objects[@]}"
    install -m644 "$1/zlib.h" "$1/zconf.h" -t "$prefix/include"
}

build_libpng1_6() {
    em_cmake "$1" "$2" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix"
    cmake --build "$2" -j "$jobs" >&2
    cmake --install "$2" >&2
}

build_freetype() {
    # Its gzip module uses the zlib above (on its own it would carry a second copy of it).
    em_cmake "$1" "$2" -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    cmake --build "$2" -j "$jobs" >&2
    cmake --install "$2" >&2
}

# SDL2 from its own Emscripten configuration (include/SDL_config_emscripten.h, which SDL_config.h picks
# for this compiler) and the sources of the subsystems and the backends it names, compiled directly: its
# CMake configuration runs some three hundred checks, each a compile and a link with emcc, which cost
# minutes on a small machine and settle nothing that file does not already say.
build_libsdl2() {
    local source=$1 build=$2 version=$3
    local dirs=("" /atomic /audio /cpuinfo /dynapi /events /file /haptic /joystick /libm /locale /misc /power
                /render /sensor /stdlib /thread /timer /video /audio/disk /audio/dummy /audio/emscripten
                /filesystem/emscripten /haptic/dummy /hidapi /joystick/emscripten /joystick/virtual
                /loadso/dlopen /locale/emscripten /main/dummy /misc/emscripten /power/emscripten
                /render/opengles2 /render/software /sensor/dummy /thread/generic /timer/unix /video/dummy
                /video/emscripten /video/yuv2rgb)
    local d sources=()
    for d in "${dirs[@]}"; do
        sources+=("$source/src$d"/*.c)
    done
    mkdir -p "$build/obj"
    printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -I{} sh -c \
        'o="$1/obj/$(echo "${2#$3/src/}" | tr / _).o"; emcc -O2 -w -I"$3/include" -c "$2" -o "$o" || exit 255' \
        _ "$build" {} "$source"
    mkdir -p "$prefix/lib" "$prefix/include/SDL2" "$prefix/lib/cmake/SDL2"
    rm -f "$prefix/lib/libSDL2.a"
    emar rcs "$prefix/lib/libSDL2.a" "$build"/obj/*.o
    install -m644 "$source"/include/*.h -t "$prefix/include/SDL2"
    # The package file the engine's and SDL2_ttf's find_package(SDL2) read.
    local cmake_dir="$prefix/lib/cmake/SDL2"
    cat >"$cmake_dir/SDL2Config.cmake" <<CMAKE
# SDL2 $version for WebAssembly, static (written by build-deps.sh).
get_filename_component(_sdl2_prefix "\${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(SDL2_VERSION $version)
if(NOT TARGET SDL2::SDL2-static)
    add_library(SDL2::SDL2-static STATIC IMPORTED)
    set_target_properties(SDL2::SDL2-static PROPERTIES
        IMPORTED_LOCATION "\${_sdl2_prefix}/lib/libSDL2.a"
        INTERFACE_INCLUDE_DIRECTORIES "\${_sdl2_prefix}/include;\${_sdl2_prefix}/include/SDL2")
endif()
if(NOT TARGET SDL2::SDL2)
    add_library(SDL2::SDL2 INTERFACE IMPORTED)
    set_target_properties(SDL2::SDL2 PROPERTIES INTERFACE_LINK_LIBRARIES SDL2::SDL2-static)
endif()
set(SDL2_LIBRARIES SDL2::SDL2)
set(SDL2_INCLUDE_DIRS "\${_sdl2_prefix}/include;\${_sdl2_prefix}/include/SDL2")
CMAKE
    cat >"$cmake_dir/SDL2ConfigVersion.cmake" <<CMAKE
set(PACKAGE_VERSION $version)
set(PACKAGE_VERSION_COMPATIBLE FALSE)
if(NOT PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION AND PACKAGE_FIND_VERSION_MAJOR EQUAL 2)
    set(PACKAGE_VERSION_COMPATIBLE TRUE)
    if(PACKAGE_FIND_VERSION VERSION_EQUAL PACKAGE_VERSION)
        set(PACKAGE_VERSION_EXACT TRUE)
    endif()
endif()
CMAKE
}

build_libsdl2_ttf() {
    em_cmake "$1" "$2" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
    cmake --build "$2" -j "$jobs" >&2
    cmake --install "$2" >&2
}

# Bullet: only the three libraries the engine links (not the soft bodies, the Bullet 3 pipeline, the
# extras, demos or tests), installed by hand with a pkg-config file naming just those.
build_bullet() {
    em_cmake "$1" "$2" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
        -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON \
        -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
    cmake --build "$2" -j "$jobs" --target BulletDynamics BulletCollision LinearMath >&2
    local lib
    for lib in BulletDynamics BulletCollision LinearMath; do
        install -D -m644 "$(find "$2" -name "lib$lib.a" | head -n1)" "$prefix/lib/lib$lib.a"
    done
    (cd "$1/src" && find . -name '*.h' -print0 | while IFS= read -r -d '' h; do
        install -D -m644 "$h" "$prefix/include/bullet/$h"
    done)
    mkdir -p "$prefix/lib/pkgconfig"
    cat >"$prefix/lib/pkgconfig/bullet.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include/bullet

Name: bullet
Description: Bullet Continuous Collision Detection and Physics Library (WebAssembly)
Version: $3
Libs: -L\${libdir} -lBulletDynamics -lBulletCollision -lLinearMath
Cflags: -I\${includedir}
PC
}

build_box2d() {
    em_cmake "$1" "$2" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
    cmake --build "$2" -j "$jobs" >&2
    cmake --install "$2" >&2
}

# The header-only libraries: Debian's own headers and CMake package files, copied (they are the same on
# every architecture).
install_headers() {
    local stamp="$prefix/.stamp-headers"
    [ -f "$stamp" ] && return
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/glm /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/glm /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
    touch "$stamp"
}

command -v emcmake >/dev/null || { echo "error: emscripten is not installed (scripts/ensure-deps.sh web)" >&2; exit 1; }
install_headers
for name in "${packages[@]}"; do
    # The stamp names the package; its content is the version built, so a newer Debian source is rebuilt
    # only when the lists are read again (rm -rf DEPS_DIR/apt/lists to do that).
    stamp="$prefix/.stamp-$name"
    [ -f "$stamp" ] && continue
    ensure_lists
    version=$(source_version "$name")
    folder=$(unpack "$name")
    log "building $name $version for WebAssembly"
    started=$SECONDS
    rm -rf "$work/$name"
    mkdir -p "$work/$name"
    upstream=${version#*:}
    "build_${name//[-.]/_}" "$folder" "$work/$name" "${upstream%%+*}"
    echo "$version" >"$stamp"
    log "$name built in $((SECONDS - started)) s"
done
