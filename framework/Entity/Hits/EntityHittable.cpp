#include "framework/Entity/Hits/EntityHittable.h"

#include "framework/Core/Effects/FlashEffect.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/Hits/Hitter.h"
#include "framework/Entity/StatusEffects/EntityStatusHandler.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include "engine/core/Log.h"

namespace Tallowmere::EntityNamespace {

EntityData& EntityHittable::_entityData() const {
    return _entity->EntityData;
}

ModifierSystem::ModifierHandler* EntityHittable::_modifierHandler() const {
    return _entity->ModifierHandler.Get();
}

float EntityHittable::HealthMax() const {
    return _entityData().HealthMax;
}

void EntityHittable::SetHealthMax(float value) {
    _entityData().HealthMax = value;
}

float EntityHittable::Health() const {
    return _entityData().Health();
}

void EntityHittable::SetHealth(float value) {
    _entityData().SetHealth(value);
}

void EntityHittable::Awake() {
    _entity = GetComponent<Entity>();
}

float EntityHittable::OnHit(HitProperties& hitProperties, HittableEventArgs* args) {
    OnHitIncoming.Raise(hitProperties, args);
    OnHitTaken.Raise(hitProperties, args);
    bool healthTouched = false;
    if (HasFlag(hitProperties.CCType, HitCCTypes::Damage)) {
        OnDamageIncoming.Raise(hitProperties, args);
        if (Core::FlashEffect* flash = GetComponent<Core::FlashEffect>()) StartSequence(flash->Flash());
        hitProperties.DamageGiven += TakeDamage(hitProperties.Damage);
        OnDamageTaken.Raise(hitProperties, args);
        healthTouched = true;
    }
    if (HasFlag(hitProperties.CCType, HitCCTypes::Heal)) {
        OnHealIncoming.Raise(hitProperties, args);
        hitProperties.HealGiven += TakeHeal(hitProperties.HealAmount);
        OnHealTaken.Raise(hitProperties, args);
        healthTouched = true;
    }
    if (healthTouched) OnHealthChanged.Raise(hitProperties, args);
    if (HasFlag(hitProperties.CCType, HitCCTypes::StatusEffect) && hitProperties.StatusEffect) {
        if (EntityStatusHandler* handler = _entity->EntityStatusHandler.Get()) {
            StatusEffect* applied = handler->AddStatusEffect(hitProperties.StatusEffect->DeepCopy());
            // The record's hitter takes the instance away again when it leaves or goes.
            if (hitProperties.RemoveStatusOnExit)
                hitProperties.OnHitterAffectsStatusHandler(handler, applied);
        } else {
            Engine::Log::Warning(gameObject()->Name() + " has no EntityStatusHandler: the status effect " +
                                     hitProperties.StatusEffect->Identifier + " is not applied",
                                 this);
        }
    }
    if (HasFlag(hitProperties.CCType, HitCCTypes::Stun) ||
        HasFlag(hitProperties.CCType, HitCCTypes::Knockback))
        Engine::Log::Info("CCHitterHit", this);
    const float result = hitProperties.HealGiven - hitProperties.DamageGiven;
    hitProperties.DamageGiven = 0.0f;
    hitProperties.HealGiven = 0.0f;
    return result;
}

float EntityHittable::OnHitterExit(HitProperties& hitProperties, HittableEventArgs*) {
    if (!hitProperties.RemoveStatusOnExit || hitProperties.CCType != HitCCTypes::StatusEffect) return 0.0f;
    EntityStatusHandler* handler = _entity->EntityStatusHandler.Get();
    if (!handler) return 0.0f;
    // Only the instance the record put here: another source's status of the same identifier stays.
    hitProperties.RemoveStatusAppliedOn(handler);
    return 0.0f;
}

float EntityHittable::OnHit(Hitter& hitter) {
    HittableEventArgs args;
    return OnHit(hitter.Properties, &args);
}

float EntityHittable::OnHitterExit(Hitter& hitter) {
    HittableEventArgs args;
    return OnHitterExit(hitter.Properties, &args);
}

float EntityHittable::TakeDamage(float damage) {
    const float before = Health();
    SetHealth(before - damage);
    // Death is the crossing from zero or above to below zero, so that it comes once per life.
    if (Health() < 0.0f && !(before < 0.0f)) {
        OnHealthBelowZero.Raise();
        OnDeath.Raise();
    }
    return damage;
}

float EntityHittable::TakeHeal(float heal) {
    SetHealth(Health() + heal);
    if (Health() > HealthMax()) {
        const float over = Health() - HealthMax();
        OnOverHeal.Raise(over);
        SetHealth(HealthMax());
        return heal - over;
    }
    return heal;
}

} // namespace Tallowmere::EntityNamespace
