#pragma once

#include "framework/Entity/FactionEnum.h"
#include "framework/Entity/Hits/HitCCTypes.h"
#include "framework/Entity/StatusEffects/StatusEffect.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class EntityCaster;
class EntityStatusHandler;

// One hit, or the repeating hit of a hitter: who caused it, what it does (CCType), how much damage and
// healing, the template of the status effect it applies, the factions it is meant for. A record is used
// for many hits (a hitter's properties, a regenerator's heal): each hit starts from zero accumulators
// (DamageGiven, HealGiven, read by the listeners of the hit's events) and leaves Damage and HealAmount
// as they were.
//
// With RemoveStatusOnExit the record remembers each status instance it applied and on which status
// handler: leaving the entity (OnHitterExit) removes the instance applied there, and the end of the
// hitter (OnHitterDestroyed) removes all of them. The record follows each handler only while an instance
// of its own is there, and forgets the handlers when it goes, so no handler calls a record that is gone.
struct HitProperties {
    Engine::Ref<EntityCaster> Caster;
    HitCCTypes CCType = HitCCTypes::None;
    float Damage = 0.0f;
    float HealAmount = 0.0f;
    // The template applied when CCType has StatusEffect (a deep copy per hit).
    std::unique_ptr<EntityNamespace::StatusEffect> StatusEffect;
    // The factions the hit is meant for (tested by DefaultHittable only).
    FactionEnum TargetFaction = FactionEnum::None;
    Engine::Vector3 Direction{0.0f};
    bool RemoveStatusOnExit = false;
    // The strength of the hit, carried along and copied.
    float Force = 0.0f;
    // The status handlers this record has a status instance on.
    std::vector<Engine::Ref<EntityStatusHandler>> _statusHandlersAffected;
    float DamageGiven = 0.0f;
    float HealGiven = 0.0f;

    HitProperties() = default;
    // Keeps a deep copy of `statusEffect` (when given); the direction lies in the x-y plane.
    HitProperties(EntityCaster* caster, HitCCTypes cCType, float damage, float healAmount,
                  const EntityNamespace::StatusEffect* statusEffect, FactionEnum targetFaction,
                  Engine::Vector2 direction, bool removeStatusOnExit);
    // Copies every value (the status template deeply); the copy follows no handler.
    HitProperties(const HitProperties& other);
    HitProperties& operator=(const HitProperties& other);
    ~HitProperties();

    float ChangedHealthAmount() const { return HealGiven - DamageGiven; }

    // A new record with the values of this one (DeepCopy(*this, new)).
    HitProperties DeepCopy() const;
    // Copies TargetFaction, Caster, CCType, Damage, HealAmount, a deep copy of StatusEffect, Direction,
    // RemoveStatusOnExit and Force; the accumulators and the followed handlers of `copyTo` stay.
    static void DeepCopy(const HitProperties& copyFrom, HitProperties& copyTo);

    // The hit pipeline tells the record that it applied `applied` on `handler`; the record follows the
    // handler from then on (only records with RemoveStatusOnExit are told).
    void OnHitterAffectsStatusHandler(EntityStatusHandler* handler, EntityNamespace::StatusEffect* applied);
    // The listener of a followed handler's OnStatusRemoved: forgets the instance when it is one of this
    // record's, and the handler when no instance of this record is left there.
    void StatusRemovedFromHandler(EntityNamespace::StatusEffect* statusEffect, EntityStatusHandler* handler);
    // Removes the most recent instance this record applied on `handler`; false when it has none there.
    bool RemoveStatusAppliedOn(EntityStatusHandler* handler);
    // The hitter goes: with RemoveStatusOnExit every instance it applied is removed; then it follows no
    // handler any more.
    void OnHitterDestroyed();

    static void Reflect(Engine::TypeBuilder<HitProperties>& t);

private:
    struct Applied {
        Engine::Ref<EntityStatusHandler> handler;
        EntityNamespace::StatusEffect* status = nullptr;
    };
    void Follow(EntityStatusHandler* handler);
    void Unfollow(EntityStatusHandler* handler);
    void UnfollowAll();

    // The instances this record applied, in order of application.
    std::vector<Applied> m_applied;
};

} // namespace Tallowmere::EntityNamespace
