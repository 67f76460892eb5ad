#include "framework/SkillSystem/Targeting/SkillTargetHandler.h"

#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/EntityFindService.h"
#include "framework/SkillSystem/Skills/Skill.h"

#include <stdexcept>
#include <string>

namespace Tallowmere::EntityNamespace {

namespace {

// What a targeting type aims at.
enum class Pick {
    Itself,        // the casting entity
    NoTarget,      // nothing: the payload stays empty and the answer is true
    Closest,       // the closest entity of the skill's TargetFaction
    MainTarget,    // the entity's main target
    NoEliteExists, // nothing, and the answer is false
};

struct PayloadRule {
    TargetingType type;
    Pick pick;
    // The chosen entity must stand strictly inside the skill's Range.
    bool strictlyInRange;
};

// One row per targeting type, in the order of the enumeration. Whatever is picked, finding nothing
// answers false (except NoTarget, which looks for nothing).
constexpr PayloadRule kPayloadRules[] = {
    {TargetingType::None, Pick::Itself, false},
    {TargetingType::ClosestEnemy, Pick::Closest, false},
    {TargetingType::ClosestEnemyInRange, Pick::Closest, true},
    {TargetingType::InShape, Pick::NoTarget, false},
    {TargetingType::Self, Pick::Itself, false},
    {TargetingType::ClosestEliteEnemy, Pick::NoEliteExists, false},
    {TargetingType::EliteEnemyInShape, Pick::NoEliteExists, false},
    {TargetingType::MainTarget, Pick::MainTarget, false},
};

const PayloadRule& RuleFor(TargetingType type) {
    for (const PayloadRule& rule : kPayloadRules)
        if (rule.type == type) return rule;
    throw std::out_of_range("TargetingType " + std::to_string(static_cast<int>(type)) +
                            " is not a targeting type");
}

InternalSkillTargetPayload PayloadFrom(Entity* target, const Skill& skill) {
    InternalSkillTargetPayload payload(target);
    payload.TargetFaction = skill.TargetFaction;
    return payload;
}

float SqrPlanarDistance(const Entity& a, const Entity& b) {
    const Engine::Vector2 d = a.EntityFW2DPosition() - b.EntityFW2DPosition();
    return d.x * d.x + d.y * d.y;
}

} // namespace

bool SkillTargetHandler::HandleSkillTarget(const Entity* entity, const Skill* skill,
                                           InternalSkillTargetPayload& payload) {
    payload = InternalSkillTargetPayload();
    if (!skill) return false;
    const PayloadRule& rule = RuleFor(skill->TargetingType);
    Entity* chosen = nullptr;
    switch (rule.pick) {
    case Pick::NoTarget:
        return true;
    case Pick::NoEliteExists:
        return false;
    case Pick::Itself:
        chosen = const_cast<Entity*>(entity);
        break;
    case Pick::Closest:
        if (entity)
            chosen = EntityFindService::GetClosestEntity(entity->EntityFW2DPosition(), skill->TargetFaction);
        break;
    case Pick::MainTarget:
        if (entity) chosen = entity->MainTarget.Get();
        break;
    }
    if (!chosen) return false;
    payload = PayloadFrom(chosen, *skill);
    if (rule.strictlyInRange) return SqrPlanarDistance(*chosen, *entity) < skill->Range * skill->Range;
    return true;
}

bool SkillTargetHandler::HandleSkillEffectTarget(const EntityCaster*, const SkillEffect*,
                                                 InternalSkillTargetPayload&) {
    throw std::logic_error("SkillTargetHandler::HandleSkillEffectTarget is not implemented");
}

bool SkillTargetHandler::HandleGunTarget(const EntityCaster* caster, const Skill* skill,
                                         InternalSkillTargetPayload& payload) {
    payload = InternalSkillTargetPayload();
    const Entity* self = caster ? caster->Entity.Get() : nullptr;
    if (!self || !skill) return false;
    Entity* closest = EntityFindService::GetClosestEntity(self->EntityFW2DPosition(), skill->TargetFaction);
    if (!closest) return false;
    payload = PayloadFrom(closest, *skill);
    return SqrPlanarDistance(*closest, *self) < skill->Range * skill->Range;
}

} // namespace Tallowmere::EntityNamespace
