#include "framework/Entity/StatusEffects/DurationStatusEffect.h"

#include "framework/Entity/StatusEffects/EntityStatusHandler.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tallowmere::EntityNamespace {

void DurationStatusEffect::Reflect(Engine::TypeBuilder<DurationStatusEffect>& t) {
    t.Field("DurationMax", &DurationStatusEffect::DurationMax);
}

void DurationStatusEffect::InitializeAtStatusHandler(EntityStatusHandler* handler) {
    StatusEffect::InitializeAtStatusHandler(handler);
    Duration = DurationMax;
}

std::unique_ptr<StatusEffect> DurationStatusEffect::DeepCopy() const {
    auto copy = std::make_unique<DurationStatusEffect>();
    StatusEffectDeepCopy(*copy);
    DurationStatusEffectDeepCopy(*copy);
    return copy;
}

void DurationStatusEffect::StatusEffectUpdate(float deltaTime) {
    Duration -= deltaTime;
    if (!(Duration < 0.0f) && DurationMax > 0.0f) return;
    EntityStatusHandler* handler = _targetEntityStatusHandler.Get();
    Engine::Log::Info("Status effect ended: " + (handler ? handler->gameObject()->Name() : std::string()),
                      handler);
    Duration = 0.0f;
    if (handler) handler->RemoveStatusEffect(this, 1);
}

void DurationStatusEffect::DurationStatusEffectDeepCopy(DurationStatusEffect& copy) const {
    copy.DurationMax = DurationMax;
    copy.Duration = Duration;
}

} // namespace Tallowmere::EntityNamespace
