#pragma once
// Test-only: draws overlay draw lists with OpenGL ES 3 into an offscreen framebuffer and reads the
// pixels back, so UI screenshots can be compared with committed references without the renderer.
// Uses SDL's "offscreen" video driver (Mesa through EGL); no display is needed.

#include "engine/core/MathTypes.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"

#include <memory>
#include <string>

namespace Tallowmere::Testing {

class OverlayTestDrawer {
public:
    OverlayTestDrawer();
    ~OverlayTestDrawer();
    OverlayTestDrawer(const OverlayTestDrawer&) = delete;
    OverlayTestDrawer& operator=(const OverlayTestDrawer&) = delete;

    // False, with the reason, when no GL ES 3 context can be made.
    bool Open(int width, int height, std::string& error);
    // Clears to `background`, draws the list back to front and returns the picture (row 0 at the top).
    Engine::Image Draw(const Engine::DrawList2D& list, const Engine::Color& background);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Tallowmere::Testing
