#pragma once

#include "framework/SkillSystem/Skills/Skill.h"

namespace Tallowmere::EntityNamespace {

// A skill that keeps firing at one target while that target stays within Range. The check is there for
// cast-time variants (OnCastTimeTick); the skill itself casts and ticks like any other.
class MiniGunSkill : public Skill {
public:
    void OnCastTimeTick(float elapsedTime, float totalTime) override;
    // Whether the target can still be shot: the caster's entity and the target exist, the target stands
    // within `range` on the plane (exactly at the range counts) and it can be hit.
    bool ValidateTarget(const Entity* target, float range) const;
};

} // namespace Tallowmere::EntityNamespace
