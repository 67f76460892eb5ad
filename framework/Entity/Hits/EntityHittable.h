#pragma once

#include "framework/Entity/Hits/HitCCTypes.h"
#include "framework/Entity/Hits/HitProperties.h"
#include "framework/Entity/Hits/HittableEventArgs.h"
#include "framework/Entity/Hits/IHittable.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Tallowmere::ModifierSystem {
class ModifierHandler;
}

namespace Tallowmere::EntityNamespace {

class Entity;
struct EntityData;

// The companion of an entity that takes hits: damage, healing and status effects arrive here as a
// HitProperties record, from a skill effect (OnHit(record, args)) or from a Hitter that touches the
// entity (OnHit(hitter), which tests no faction). The hit pipeline raises its events in a fixed order:
//
//     HitIncoming, HitTaken
//     with Damage: DamageIncoming, (flash), TakeDamage, DamageTaken
//     with Heal:   HealIncoming, TakeHeal, HealTaken
//     when either ran: HealthChanged
//     with StatusEffect and a template: a deep copy goes to the status handler
//     with Stun or Knockback: the log line "CCHitterHit" (a knockback arrives as a status effect)
//
// and returns the health change of the hit (healing minus damage). Health below zero is death:
// OnHealthBelowZero, then OnDeath, once per life: the hit that takes health from zero or above to below
// zero raises them, further damage while below zero does not, and a life starts again once health is
// back at zero or above.
class EntityHittable : public Engine::Component, public IHittable {
public:
    using HitCCTypes = EntityNamespace::HitCCTypes;
    using HitEvent = Engine::Event<HitProperties&, HittableEventArgs*>;

    HitEvent OnHitIncoming;
    HitEvent OnHitTaken;
    HitEvent OnDamageIncoming;
    HitEvent OnDamageTaken;
    HitEvent OnHealIncoming;
    HitEvent OnHealTaken;
    HitEvent OnHealthChanged;
    // The healing beyond HealthMax that a heal could not give.
    Engine::Event<float> OnOverHeal;
    Engine::Event<> OnHealthBelowZero;
    Engine::Event<> OnDeath;

    // The entity's data and modifier handler.
    EntityData& _entityData() const;
    ModifierSystem::ModifierHandler* _modifierHandler() const;
    float HealthMax() const;
    void SetHealthMax(float value);
    float Health() const;
    // Writes the entity data's health, which raises its OnHealthChanged.
    void SetHealth(float value);

    void Awake() override;

    // The hit pipeline (see above); returns HealGiven - DamageGiven of this hit.
    virtual float OnHit(HitProperties& hitProperties, HittableEventArgs* args);
    // The record's hitter stopped touching this entity: with RemoveStatusOnExit and a CCType of exactly
    // StatusEffect, the most recent status instance the record applied here is removed (nothing when it
    // has none here). Returns 0.
    virtual float OnHitterExit(HitProperties& hitProperties, HittableEventArgs* args);
    // IHittable: the hitter's record, with no faction test.
    float OnHit(Hitter& hitter) override;
    float OnHitterExit(Hitter& hitter) override;
    // Health - damage, with death when it crosses below zero; returns the damage.
    virtual float TakeDamage(float damage);
    // Health + heal, capped at HealthMax with OnOverHeal(excess); returns the healing given.
    virtual float TakeHeal(float heal);

protected:
    Engine::Ref<Entity> _entity;
};

} // namespace Tallowmere::EntityNamespace
