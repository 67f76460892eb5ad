#pragma once
// Fills the frame plan of one presented frame from the scene, without touching GL: the scene-wide light,
// ambient and fog, and for each camera its view and sky, its opaque meshes (instanced by mesh when
// batching), its transparent things back to front (mesh steps and quads of sprites, particles, trails
// and world text, then the text drawn over the scene) and its shadow casters. Private to engine/render:
// the scene renderer makes one for each presented frame and hands the plan to the backend.

#include "engine/core/MathTypes.h"
#include "engine/render/gles/FramePlan.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Tallowmere::Engine {

class Camera;
class Light;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class TextRenderer;
class TrailRenderer;
struct RenderSettings;

class FramePlanBuilder {
public:
    FramePlanBuilder(SceneRenderer::FramePlan& plan, const std::vector<Renderer*>& renderers, bool batching);

    void SetLighting(const Light* light, const RenderSettings& settings);
    // Appends the plan of one camera; `cameraIndex` is its place among the enabled cameras (the bit of the
    // renderers' visibility masks).
    void AddCamera(int cameraIndex, Camera* camera, const Light* light, const RenderSettings& settings);

private:
    // The transparent things of one camera, sorted before their geometry is written.
    struct TransparentItem {
        Renderer* renderer;
        float depth;
    };
    // Scratch storage reused every frame.
    struct Scratch;
    static Scratch& FrameScratch();
    static bool ByOrderThenBackToFront(const TransparentItem& a, const TransparentItem& b);

    void SetUpView(CameraPlan& cp, const Camera& camera);
    // The renderers the camera sees, into the scratch lists: opaque meshes, transparent things, text over
    // the scene.
    void SortVisible(const CameraPlan& cp, uint32_t cameraBit, const Vector3& forward);
    InstanceData MakeInstance(Renderer* r, const Material* material) const;
    void EmitMeshDraws(std::vector<std::pair<const Mesh*, InstanceData>>& items, std::vector<MeshDraw>& out);
    void AppendTransparent(CameraPlan& cp, const Camera* camera, Renderer* r, const Vector3& right,
                           const Vector3& up, const Vector3& forward);
    void AppendTransparentMesh(CameraPlan& cp, MeshRenderer* mr);
    void AppendSprite(CameraPlan& cp, SpriteRenderer* sr);
    void AppendParticles(CameraPlan& cp, ParticleSystem* ps, const Vector3& right, const Vector3& up,
                         const Vector3& forward);
    void AppendTrail(CameraPlan& cp, TrailRenderer* trail);
    void AppendText(CameraPlan& cp, const Camera* camera, TextRenderer* tr, const Vector3& right,
                    const Vector3& up);
    void BuildShadows(CameraPlan& cp, const Camera* camera, const Light* light,
                      const RenderSettings& settings);

    SceneRenderer::FramePlan& m_plan;
    const std::vector<Renderer*>& m_renderers;
    bool m_batching;
    Scratch& m_scratch;
};

} // namespace Tallowmere::Engine
