#pragma once

#include "framework/SkillSystem/Skills/Skill.h"

namespace Tallowmere::EntityNamespace {

// A skill whose cooldown never runs down: once cast it stays on cooldown, so a cooldown condition lets it
// be cast only once (an aura opened for good). Its effects tick like any skill's.
class PassiveSkill : public Skill {
public:
    void CooldownTick(float deltaTime) override;
};

} // namespace Tallowmere::EntityNamespace
