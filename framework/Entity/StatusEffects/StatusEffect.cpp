#include "framework/Entity/StatusEffects/StatusEffect.h"

#include "framework/Entity/Entity.h"
#include "framework/Entity/StatusEffects/EntityStatusHandler.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void StatusEffect::Reflect(Engine::TypeBuilder<StatusEffect>& t) {
    t.Field("Identifier", &StatusEffect::Identifier);
    t.Field("Type", &StatusEffect::Type);
    t.Field("Tags", &StatusEffect::Tags);
}

void StatusEffect::InitializeAtStatusHandler(EntityStatusHandler* handler) {
    _targetEntityStatusHandler = handler;
    _targetEntity = handler ? handler->Entity.Get() : nullptr;
}

std::unique_ptr<StatusEffect> StatusEffect::DeepCopy() const {
    auto copy = std::make_unique<StatusEffect>();
    StatusEffectDeepCopy(*copy);
    return copy;
}

bool StatusEffect::FinishOnce() {
    if (m_finished) return false;
    m_finished = true;
    StatusEffectFinish();
    return true;
}

void StatusEffect::StatusEffectDeepCopy(StatusEffect& copy) const {
    copy.Identifier = Identifier;
    copy.Type = Type;
    copy.Tags = Tags;
    copy._targetEntity = _targetEntity;
    copy._targetEntityStatusHandler = _targetEntityStatusHandler;
}

} // namespace Tallowmere::EntityNamespace
