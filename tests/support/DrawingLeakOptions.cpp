// Linked into the test binaries that open an offscreen OpenGL context. The leak checker of Clang 14 cannot
// walk the dynamic thread-local blocks of the graphics driver it loads under this glibc (it crashes at
// exit), so it skips thread-local storage there, and leaves out what the graphics stack keeps to the end
// on purpose: the dynamic loader's bookkeeping for the driver, GLib's and SDL's own tables. Without the
// sanitizers nothing calls these.

extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:add_to_global_resize\n"
           "leak:_dl_map_object_deps\n";
}
