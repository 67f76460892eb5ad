#pragma once
// The world's renderer. Every frame (step 9) it advances particle systems and trails, tests every
// active renderer's bounds against the enabled cameras' views and sends OnBecameVisible /
// OnBecameInvisible, also in headless runs. When the world presents, it then draws each enabled camera
// (lower depth first) into the current OpenGL ES 3 context's default framebuffer, Screen::Width() x
// Screen::Height(): the sky, shadow-mapped lit meshes batched by instancing, then the transparent
// things back to front (transparent meshes, sprites, particles, trails, world text); and finally every
// overlay draw list (screen space) in the order the providers were added. Without a context nothing
// is drawn and nothing else changes, so headless runs need no GL at all.
//
// The world owns it; renderers, cameras and lights add it to their world when they are enabled. The
// app shell makes the GL context current before each presented frame and calls ReleaseGraphics()
// before it destroys the context.

#include "engine/core/Object.h"
#include "engine/core/WorldModule.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tallowmere::Engine {

class Camera;
class Light;
class Object;
class Renderer;
class World;

class SceneRenderer final : public WorldModule {
public:
    // What the last presented frame cost. Draw calls count every GL draw (shadow map, sky, scene and
    // overlays); triangles likewise.
    struct FrameStats {
        int drawCalls = 0;
        int triangles = 0;
        int shadowDrawCalls = 0;
        int overlayDrawCalls = 0;
        int instances = 0;          // mesh instances drawn in the camera passes
        int visibleRenderers = 0;   // seen by at least one camera (also headless)
        int simulatedParticles = 0; // live particles after this frame's step (also headless)
        // The renderer's own CPU work this frame, in seconds: particles and trails, visibility, the
        // frame plan (culling, batching, shadow casters, quads) and the overlay lists (the UI's layout
        // and triangles). Apart from it, the backend's GL calls (uploads and draws handed to the driver).
        double cpuSeconds = 0.0;
        double submitSeconds = 0.0;
    };

    using OverlayProvider = std::function<void(DrawList2D&)>;

    explicit SceneRenderer(World& world);
    ~SceneRenderer() override;

    // The world's renderer, added when missing.
    static SceneRenderer& Of(World& world);
    // The current world's renderer, or null.
    static SceneRenderer* Current();

    // --- Overlays ---
    // `provider` fills a cleared draw list every presented frame, after the scene. With an owner, the
    // provider is dropped once the owner is destroyed. Returns an id for RemoveOverlayProvider.
    int AddOverlayProvider(OverlayProvider provider, const Object* owner = nullptr);
    void RemoveOverlayProvider(int id);

    // --- Options ---
    // Draws mesh renderers that share a mesh and a shading kind in one instanced call (on by default).
    bool Batching() const { return m_batching; }
    void SetBatching(bool batching) { m_batching = batching; }
    // Samples per pixel for the scene (4 by default, limited by the context; 1 turns it off).
    int Multisampling() const { return m_samples; }
    void SetMultisampling(int samples) { m_samples = samples < 1 ? 1 : samples; }

    // --- State ---
    const FrameStats& Stats() const { return m_stats; }
    // Enabled cameras in the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return m_cameras; }
    const std::vector<Renderer*>& Renderers() const { return m_renderers; }
    // The brightest enabled directional light, or null.
    Light* MainLight() const;
    // Whether GL resources exist (a presented frame found a usable context).
    bool HasGraphics() const;

    // Reads the default framebuffer of the current context into `out` (row 0 at the top). False
    // without graphics.
    bool ReadPixels(Image& out) const;
    // Frees every GL resource; call with the context still current, before destroying it.
    void ReleaseGraphics();

    // --- WorldModule ---
    void Present(World& world, bool present) override;
    void Shutdown(World& world) override;

    // --- Used by the components ---
    void RegisterRenderer(Renderer* renderer);
    void UnregisterRenderer(Renderer* renderer);
    void RegisterCamera(Camera* camera);
    void UnregisterCamera(Camera* camera);
    void RegisterLight(Light* light);
    void UnregisterLight(Light* light);

    class Backend;
    struct FramePlan;

private:
    struct Overlay;

    void Simulate(World& world);
    void UpdateVisibility();
    void Draw(World& world);

    World& m_world;
    std::vector<Renderer*> m_renderers;
    // The particle systems and trails among them: the frame steps these without a walk of every renderer.
    std::vector<Renderer*> m_simulated;
    std::vector<Camera*> m_cameras;
    std::vector<Light*> m_lights;
    std::vector<Overlay> m_overlays;
    std::vector<DrawList2D> m_overlayLists;
    int m_nextOverlayId = 1;
    std::vector<Ref<Renderer>> m_pendingInvisible;
    std::unique_ptr<FramePlan> m_plan;
    std::unique_ptr<Backend> m_backend;
    FrameStats m_stats;
    bool m_batching = true;
    int m_samples = 4;
    bool m_backendFailed = false;
};

} // namespace Tallowmere::Engine
