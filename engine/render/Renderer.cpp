#include "engine/render/Renderer.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/SceneRenderer.h"

namespace Tallowmere::Engine {

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Property("sharedMaterial", &Renderer::MaterialRef, &Renderer::SetMaterialRef);
    t.Field("castShadows", &Renderer::castShadows);
    t.Field("receiveShadows", &Renderer::receiveShadows);
    t.Field("sortingOrder", &Renderer::sortingOrder);
    t.Property("propertyBlock", &Renderer::PropertyBlock, &Renderer::SetPropertyBlock);
}

Renderer::~Renderer() {
    // Null when the renderer is already unregistered, or when the scene renderer went first and
    // cleared it in its own destructor.
    if (m_system) m_system->UnregisterRenderer(this);
}

Material* Renderer::EffectiveMaterial() const {
    if (Material* m = m_material.Get()) return m;
    switch (m_kind) {
    case RendererKind::Mesh:
        return Material::Default(MaterialKind::Lit);
    case RendererKind::Sprite:
        return Material::Default(MaterialKind::Sprite);
    case RendererKind::Particles:
    case RendererKind::Trail:
        return Material::Default(MaterialKind::Particle);
    case RendererKind::Text:
        return Material::Default(MaterialKind::Sprite);
    }
    return Material::Default(MaterialKind::Lit);
}

Color Renderer::ResolvedColor() const {
    if (const Color* c = m_block.FindColor(MaterialPropertyBlock::MainColorId())) return *c;
    return EffectiveMaterial()->MainColor();
}

float Renderer::ResolvedFloat(uint32_t id, float fallback) const {
    if (const float* f = m_block.FindFloat(id)) return *f;
    return EffectiveMaterial()->Properties().GetFloat(id, fallback);
}

void Renderer::OnEnable() {
    // Of adds the SceneRenderer module to the World if it is absent, so the first enabled renderer
    // may create it.
    if (GameObject* object = gameObject()) SceneRenderer::Of(*object->GetWorld()).RegisterRenderer(this);
}

void Renderer::OnDisable() {
    if (m_system) m_system->UnregisterRenderer(this);
}

} // namespace Tallowmere::Engine
