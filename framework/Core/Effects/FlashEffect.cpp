#include "framework/Core/Effects/FlashEffect.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>

namespace Tallowmere::Core {

void FlashEffect::Reflect(Engine::TypeBuilder<FlashEffect>& t) {
    t.Field("_matWhite", &FlashEffect::_matWhite);
    t.Field("_spriteRenderers", &FlashEffect::_spriteRenderers);
    t.Method("Flash", &FlashEffect::StartFlash);
}

void FlashEffect::Awake() {
    Remember();
}

void FlashEffect::Remember() {
    for (const auto& renderer : _spriteRenderers) {
        if (!renderer) continue;
        bool known = std::any_of(m_materials.begin(), m_materials.end(),
                                 [&](const auto& entry) { return entry.first.Get() == renderer.Get(); });
        if (!known) m_materials.emplace_back(renderer, renderer->SharedMaterial());
    }
}

Engine::Sequence FlashEffect::Flash() {
    return Run(Engine::Ref<FlashEffect>(this));
}

// Holds the effect by reference: a caller's sequence may outlive it.
Engine::Sequence FlashEffect::Run(Engine::Ref<FlashEffect> self) {
    self->Remember();
    if (self->_matWhite) {
        for (const auto& renderer : self->_spriteRenderers)
            if (renderer) renderer->SetSharedMaterial(self->_matWhite.Get());
    }
    co_await Engine::WaitSeconds{_flashTime};
    if (!self) co_return;
    for (const auto& [renderer, material] : self->m_materials)
        if (renderer) renderer->SetSharedMaterial(material.Get());
}

void FlashEffect::StartFlash() {
    StartSequence(Flash());
}

} // namespace Tallowmere::Core
