#pragma once
// An OpenGL ES 3 context without a display (SDL's offscreen video driver on EGL), current on the
// calling thread, with a default framebuffer of the screen size. Tests, benchmarks and tools use it
// to draw and read back frames; the game's window comes from the app shell instead.

#include <memory>
#include <string>

namespace Tallowmere::Engine {

class OffscreenContext {
public:
    // Opens a context of width x height pixels; IsValid() tells whether it worked (Error() why not).
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool IsValid() const;
    const std::string& Error() const { return m_error; }
    void MakeCurrent();

private:
    struct State;
    std::unique_ptr<State> m_state;
    std::string m_error;
};

} // namespace Tallowmere::Engine
