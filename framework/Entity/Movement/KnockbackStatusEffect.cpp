#include "framework/Entity/Movement/KnockbackStatusEffect.h"

#include "framework/Entity/Entity.h"
#include "framework/Entity/Movement/EntityMovement.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void KnockbackStatusEffect::Reflect(Engine::TypeBuilder<KnockbackStatusEffect>& t) {
    t.Field("KnockbackLength", &KnockbackStatusEffect::KnockbackLength);
    t.Field("KnockbackDir", &KnockbackStatusEffect::KnockbackDir);
}

void KnockbackStatusEffect::InitializeAtStatusHandler(EntityStatusHandler* handler) {
    DurationStatusEffect::InitializeAtStatusHandler(handler);
    _targetEntityMovement = _targetEntity ? _targetEntity->EntityMovement.Get() : nullptr;
}

std::unique_ptr<StatusEffect> KnockbackStatusEffect::DeepCopy() const {
    auto copy = std::make_unique<KnockbackStatusEffect>();
    StatusEffectDeepCopy(*copy);
    DurationStatusEffectDeepCopy(*copy);
    KnockbackStatusEffectDeepCopy(*copy);
    return copy;
}

void KnockbackStatusEffect::StatusEffectStart() {
    EntityMovement* movement = _targetEntityMovement.Get();
    if (!movement) return;
    movement->DisableMovement();
    m_locked = true;
    movement->GetKnockedBack(KnockbackDir, DurationMax, KnockbackLength);
}

void KnockbackStatusEffect::StatusEffectFinish() {
    if (!m_locked) return;
    m_locked = false;
    if (EntityMovement* movement = _targetEntityMovement.Get()) movement->EnableMovement();
}

void KnockbackStatusEffect::KnockbackStatusEffectDeepCopy(KnockbackStatusEffect& copy) const {
    copy.KnockbackLength = KnockbackLength;
    copy.KnockbackDir = KnockbackDir;
}

} // namespace Tallowmere::EntityNamespace
