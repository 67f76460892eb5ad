#pragma once

#include "framework/Entity/FactionEnum.h"
#include "framework/SkillSystem/InternalSkillTargetPayload.h"
#include "framework/SkillSystem/SkillEvents.h"
#include "framework/SkillSystem/TargetingType.h"

#include "engine/content/DataAsset.h"
#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {
class Shape;
}

namespace Tallowmere::EntityNamespace {

class CastCondition;
class Entity;
class EntityCaster;
class SkillEffect;
class TriggerCondition;

// Something an entity can cast, authored as a data asset: the factions it is meant for, how its target is
// chosen (TargetingType, Range, Shape), its cooldown, the cast conditions that must all pass, and an
// ordered list of effects, each guarded by trigger conditions.
//
// Casting does not run the effects. A cast sets the cooldown and raises OnSkillBeforeCast and
// OnSkillCast; on every tick afterwards the skill evaluates, in list order, each effect whose trigger
// conditions all pass. The trigger conditions listen to skill and effect events, which is how effects are
// sequenced ("when the skill is cast", "when that other effect has completed"). An effect without trigger
// conditions runs on every tick once the skill has been cast.
//
// A skill belongs to one caster at a time, which holds and ticks it (EntityCaster). Every caster casts its
// own copy of an authored skill (DeepCopy: the skill with its effects), so cooldowns, effect flags and
// trigger states never leak between casters:
//
//     Skill* mine = caster->AddSkillCopy(*Engine::LoadAsset<Skill>("skills/fireball.json"));
//     InternalSkillTargetPayload payload;
//     if (SkillTargetHandler::HandleSkillTarget(entity, mine, payload) && caster->CanCast(mine))
//         caster->TryCast(mine, payload);
class Skill : public Engine::DataAsset {
public:
    using InternalSkillTargetPayload = EntityNamespace::InternalSkillTargetPayload;

    // One effect of the skill and the trigger conditions that must all pass for it to run.
    struct SkillEffectContainer {
        Engine::Ref<EntityNamespace::SkillEffect> SkillEffect;
        std::vector<Engine::Ref<TriggerCondition>> TriggerConditions;

        static void Reflect(Engine::TypeBuilder<SkillEffectContainer>& t);
    };

    // The last accepted cast: its target, its caster (or the caster the skill was given to) and its
    // payload (none before the first cast). A refused cast changes none of them.
    Engine::Ref<Entity> Target;
    Engine::Ref<EntityCaster> Caster;
    std::optional<InternalSkillTargetPayload> Payload;

    std::vector<Engine::Ref<CastCondition>> CastConditions;
    std::vector<SkillEffectContainer> SkillEffectsContainers;
    EntityNamespace::SkillEvents SkillEvents;
    FactionEnum TargetFaction = FactionEnum::None;
    EntityNamespace::TargetingType TargetingType = EntityNamespace::TargetingType::None;
    // The reach of ClosestEnemyInRange.
    float Range = 0.0f;
    // Seconds of cooldown each cast sets.
    float CooldownMaxBase = 0.0f;
    // The authored area of shape-based skills (read through Shape()).
    Engine::Ref<Core::Shape> _shape;

    Skill();
    ~Skill() override;

    virtual Core::Shape* Shape() const;
    // A hook for skills that act while they are cast over time; nothing here.
    virtual void OnCastTimeTick(float elapsedTime, float totalTime);
    // Gives the skill its caster and initialises each effect for it, in order.
    virtual void Initialize(EntityCaster* caster);
    // Whether one of the effects is channelling.
    virtual bool IsChanneling() const;
    // Whether every cast condition passes (an empty list passes).
    virtual bool CanBeCasted();
    // Casts at the payload's target: refused (false, nothing changes) without a target or a caster;
    // otherwise remembers the cast, sets the cooldown to its maximum and raises OnSkillBeforeCast, then
    // OnSkillCast. Cast conditions are the caller's (EntityCaster::CanCast).
    virtual bool Cast(EntityCaster* caster, const InternalSkillTargetPayload& payload);
    // The cooldown a cast sets: CooldownMaxBase.
    virtual float SetCurrentCooldownToMax();
    // Whether the container's trigger conditions all pass, asked in order up to the first that does not
    // (the later ones keep their one-shot flags).
    virtual bool Trigger(SkillEffectContainer& fxc);
    // Once per frame from the caster: the cooldown runs down; once cast, each effect whose triggers pass
    // is evaluated with the caster and the payload of the last cast. An effect whose cast target has been
    // destroyed since is skipped (its triggers are still consumed).
    virtual void Tick(float deltaTime);
    virtual void CooldownTick(float deltaTime);

    // Nothing to interrupt in a skill that has no cast time.
    void InterruptCastTime() {}
    void ResetSkillCooldown() { _currentCooldown = 0.0f; }

    float CurrentCooldown() const { return _currentCooldown; }
    void SetCurrentCooldown(float cooldown) { _currentCooldown = cooldown; }

    // A copy of this skill of the same type, with copies of its effects and trigger conditions: the copy's
    // containers and completion triggers refer to the copied effects, while shapes, cast conditions and
    // every other asset stay shared. The copy owns the copied effects. Throws std::invalid_argument when
    // a type involved is not registered.
    std::unique_ptr<Skill> DeepCopy() const;

    // Replaces every container's trigger conditions by clones that belong to `caster` and initialises
    // them (what EntityCaster::AddSkill does). The clones made before for this skill stop listening and
    // are dropped, so a skill added again never listens twice. Throws std::invalid_argument when a
    // trigger condition's type is not registered (it cannot be cloned).
    void BindTriggerConditions(EntityCaster* caster);
    // Stops every trigger clone of this skill from listening (the skill was removed, or its caster went).
    void ReleaseTriggerConditions();

    static void Reflect(Engine::TypeBuilder<Skill>& t);

protected:
    float _currentCooldown = 0.0f;

private:
    // Copies of effects and trigger conditions this skill owns (a DeepCopy's parts).
    std::vector<std::unique_ptr<Engine::DataAsset>> m_ownedParts;
    // The trigger conditions cloned for the current caster, owned by the skill.
    std::vector<std::unique_ptr<TriggerCondition>> m_triggerClones;
};

} // namespace Tallowmere::EntityNamespace
