# Included right after project() in the browser build (CMAKE_PROJECT_INCLUDE, set by browser/scripts/build.sh):
# makes the WebAssembly libraries of build/web-deps answer to the names the native build's Debian packages
# give them, so the layers' CMake files stay as they are.

# Emscripten links its own WebGL-backed GL library for -lGL; there is no libGLESv2 to find.
set(GLESV2_LIBRARY GL CACHE STRING "GLES library of the browser build")
set(TALLOWMERE_GLESV2_LIBRARY GL CACHE STRING "GLES library of the browser build")

# Bullet's pkg-config file is the one build-deps.sh wrote, not the machine's.
set(ENV{PKG_CONFIG_LIBDIR} "${TALLOWMERE_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# A static-only SDL2_ttf exports SDL2_ttf::SDL2_ttf-static alone.
find_package(SDL2_ttf REQUIRED)
if(NOT TARGET SDL2_ttf::SDL2_ttf)
    add_library(SDL2_ttf::SDL2_ttf INTERFACE IMPORTED GLOBAL)
    set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES INTERFACE_LINK_LIBRARIES SDL2_ttf::SDL2_ttf-static)
endif()

# The toolchain's libc++ has only <experimental/coroutine> (engine/core/Coroutine.h bridges it); clang
# then warns at every coroutine that it takes the traits from std::experimental.
add_compile_options(-Wno-deprecated-experimental-coroutine)
