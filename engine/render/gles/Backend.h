#pragma once
// The OpenGL ES 3 side of the scene renderer: shaders, buffers, textures, the multisampled target and
// the shadow map. It draws a FramePlan into the current context's default framebuffer. Private to
// engine/render; GL headers stay in its .cpp.

#include "engine/render/SceneRenderer.h"

#include <memory>

namespace Tallowmere::Engine {

class SceneRenderer::Backend {
public:
    // Null when no usable OpenGL ES 3 context is current.
    static std::unique_ptr<Backend> Create();
    virtual ~Backend() = default;

    virtual void Render(const FramePlan& plan, FrameStats& stats) = 0;
    virtual bool ReadPixels(int width, int height, Image& out) const = 0;
    // The most samples the context offers for a multisampled target.
    virtual int MaxSamples() const = 0;
    // Frees every GL object (the context must be current).
    virtual void Release() = 0;
};

} // namespace Tallowmere::Engine
