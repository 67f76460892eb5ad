#pragma once
// What the skill effects share about their targets: an entity the effect may still act on (it exists
// and is alive: health at zero or above), its hittable, and the caster's own entity. An effect that
// reaches a target destroyed or killed since the cast skips it.

#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/Hits/EntityHittable.h"
#include "framework/Entity/StatusEffects/EntityStatusHandler.h"
#include "framework/SkillSystem/SkillEffect.h"

#include <string>

namespace Tallowmere::EntityNamespace::EffectTargets {

// The target's hittable when the target exists, lives and has one; null otherwise.
inline EntityHittable* LivingHittable(const Entity* target) {
    if (!target || !target->IsAlive()) return nullptr;
    if (target->EntityData.Health() < 0.0f) return nullptr;
    return target->EntityHittable.Get();
}

// The caster's entity, or null for an absent caster.
inline Entity* CasterEntity(const EntityCaster* caster) {
    return caster ? caster->Entity.Get() : nullptr;
}

// The caster's status handler when the caster's entity lives; null otherwise.
inline EntityStatusHandler* OwnStatusHandler(const EntityCaster* caster) {
    Entity* self = CasterEntity(caster);
    if (!self || self->EntityData.Health() < 0.0f) return nullptr;
    return self->EntityStatusHandler.Get();
}

// Gives the living caster a copy of `status` between the effect's before- and after-cast events (the self
// buffs and stances); false, with no event, when there is no status or no living caster to take it.
bool GiveCasterStatus(SkillEffect& effect, EntityCaster* caster, const StatusEffect* status);

// "Total damage: 12 by Cleave": the sum of the hits' health changes and the effect's name.
std::string TotalDamageText(float total, const SkillEffect& effect);

} // namespace Tallowmere::EntityNamespace::EffectTargets
