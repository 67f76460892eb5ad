#pragma once

#include "framework/Entity/StatusEffects/DurationStatusEffect.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::EntityNamespace {

class EntityMovement;

// A knockback as a status effect: while it lasts (DurationMax seconds) it holds one movement lock on the
// target entity, and at its start it knocks the entity back along KnockbackDir by KnockbackLength over
// DurationMax (EntityMovement::GetKnockedBack). It releases its lock when it ends, once. An entity with
// no movement is not knocked back; the status then only counts down.
class KnockbackStatusEffect : public DurationStatusEffect {
public:
    float KnockbackLength = 1.0f;
    Engine::Vector2 KnockbackDir{0.0f};
    // The target entity's movement, set when applied.
    Engine::Ref<EntityMovement> _targetEntityMovement;

    void InitializeAtStatusHandler(EntityStatusHandler* handler) override;
    std::unique_ptr<StatusEffect> DeepCopy() const override;
    void StatusEffectStart() override;
    void StatusEffectFinish() override;

    // Copies KnockbackLength and KnockbackDir.
    void KnockbackStatusEffectDeepCopy(KnockbackStatusEffect& copy) const;
    // Ends the knockback's lock now (the finish step, once); the instance counts down to its removal.
    void StatusEffectInterrupt() { FinishOnce(); }

    static void Reflect(Engine::TypeBuilder<KnockbackStatusEffect>& t);

private:
    bool m_locked = false;
};

} // namespace Tallowmere::EntityNamespace
