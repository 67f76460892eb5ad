#pragma once

#include "framework/SkillSystem/InternalSkillTargetPayload.h"

namespace Tallowmere::EntityNamespace {

class Entity;
class EntityCaster;
class Skill;
class SkillEffect;

// Builds the target payload of a skill before its cast: which entity it aims at, where, and for which
// factions, by the skill's TargetingType. The rules are one table (SkillTargetHandler.cpp):
//
//     targeting type        what is chosen                              nothing found
//     None, Self            the entity itself                           false
//     InShape               nothing: an empty payload (true)            -
//     ClosestEnemy          the closest entity of TargetFaction         false
//     ClosestEnemyInRange   the same, true only strictly inside Range   false
//     MainTarget            the entity's main target                    false
//     ClosestEliteEnemy,    nothing: there is no elite kind (false)     false
//     EliteEnemyInShape
//
// A payload made from an entity carries it, its world position and the skill's TargetFaction.
//
//     InternalSkillTargetPayload payload;
//     if (SkillTargetHandler::HandleSkillTarget(entity, skill, payload))
//         controller->RequestExecuteSkill(skill, payload);
class SkillTargetHandler {
public:
    // Fills `payload` for the skill cast by `entity`; whether a cast may be asked for. Throws
    // std::out_of_range for a targeting type outside TargetingType.
    static bool HandleSkillTarget(const Entity* entity, const Skill* skill,
                                  InternalSkillTargetPayload& payload);
    // Targeting from a skill effect is not implemented: throws std::logic_error.
    static bool HandleSkillEffectTarget(const EntityCaster* caster, const SkillEffect* effect,
                                        InternalSkillTargetPayload& payload);
    // A gun's targeting: the entity of the skill's TargetFaction closest to the caster; true when there
    // is one strictly inside the skill's Range.
    static bool HandleGunTarget(const EntityCaster* caster, const Skill* skill,
                                InternalSkillTargetPayload& payload);
};

} // namespace Tallowmere::EntityNamespace
