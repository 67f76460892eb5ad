#pragma once
// The base of everything the scene renderer draws (mesh, sprite, particle, trail and text renderers):
// an enabled flag (the component's), a shared material, an optional per-renderer property block, and
// the visibility that the scene renderer computes once every frame from its bounds and the cameras'
// views (also headless). When a renderer starts or stops being seen by any enabled camera, every
// component on its object gets OnBecameVisible or OnBecameInvisible; whether the main camera in
// particular sees it is kept beside. A renderer is drawn and tested only while it is active and enabled.

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <cstdint>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class SceneRenderer;

enum class RendererKind { Mesh, Sprite, Particles, Trail, Text };

class Renderer : public Component {
public:
    ~Renderer() override;

    RendererKind Kind() const { return m_kind; }

    // The material this renderer draws with; absent means the default material of its kind.
    Material* SharedMaterial() const { return m_material.Get(); }
    void SetSharedMaterial(Material* material) { m_material = material; }
    // The material that is drawn: the shared one, or the default when it is absent.
    Material* EffectiveMaterial() const;

    // Copies the block; an empty block removes the override.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_block; }
    const MaterialPropertyBlock& PropertyBlock() const { return m_block; }
    bool HasPropertyBlock() const { return !m_block.IsEmpty(); }

    // The main colour drawn: the block's "_BaseColor"/"_Color" when it has one, else the material's.
    Color ResolvedColor() const;
    // A float drawn: the block's value, else the material's, else `fallback`.
    float ResolvedFloat(uint32_t id, float fallback = 0.0f) const;

    // Seen by at least one enabled camera at the last visibility test.
    bool IsVisible() const { return m_visible; }
    // Bit i set when the i-th enabled camera (SceneRenderer::Cameras()) saw it at the last test.
    uint32_t VisibleCameraMask() const { return m_cameraMask; }
    // Seen by the main camera (the first enabled camera tagged "MainCamera", as Camera::Main() picks it)
    // at the last test; false when there was no main camera then.
    bool IsVisibleToMainCamera() const { return m_visibleToMainCamera; }
    // The box around everything this renderer draws, in world space.
    virtual Engine::Bounds Bounds() const = 0;

    bool castShadows = true;
    bool receiveShadows = true;
    // Transparent things draw in ascending order, then back to front.
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Renderer>& t);

protected:
    explicit Renderer(RendererKind kind) : m_kind(kind) {}

private:
    friend class SceneRenderer;

    // For content ("sharedMaterial": "materials/red.json").
    Ref<Material> MaterialRef() const { return m_material; }
    void SetMaterialRef(Ref<Material> material) { m_material = std::move(material); }

    RendererKind m_kind;
    Ref<Material> m_material;
    MaterialPropertyBlock m_block;
    SceneRenderer* m_system = nullptr;
    int m_registryIndex = -1;
    // Place among the renderers the frame steps (particle systems and trails), or -1.
    int m_simulatedIndex = -1;
    uint32_t m_cameraMask = 0;
    bool m_visible = false;
    bool m_visibleToMainCamera = false;
};

} // namespace Tallowmere::Engine
