#include "framework/Core/Shapes/RadialCone.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

void RadialCone::Reflect(Engine::TypeBuilder<RadialCone>& t) {
    t.Field("_renderer", &RadialCone::_renderer);
    t.Method("SetCone", &RadialCone::SetCone);
}

void RadialCone::Awake() {
    if (!_renderer) _renderer = GetComponent<Engine::SpriteRenderer>();
}

void RadialCone::SetCone(float angle) {
    if (!_renderer) _renderer = GetComponent<Engine::SpriteRenderer>();
    if (!_renderer) return;
    m_block = Engine::MaterialPropertyBlock();
    m_block.SetFloat("_Angle", 180.0f);
    m_block.SetFloat("_Arc1", 180.0f - angle / 2.0f);
    m_block.SetFloat("_Arc2", 180.0f - angle / 2.0f);
    _renderer->SetPropertyBlock(m_block);
}

} // namespace Tallowmere::Core
