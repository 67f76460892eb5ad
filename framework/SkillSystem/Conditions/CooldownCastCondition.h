#pragma once

#include "framework/SkillSystem/Conditions/CastCondition.h"

namespace Tallowmere::EntityNamespace {

// Passes once the skill's cooldown has run down (0.01 s or less left); before that it answers the
// fraction already run down, 1 - left / CooldownMaxBase, which is below 1 and fails.
class CooldownCastCondition : public CastCondition {
public:
    float Evaluate(Skill* skill) override;
};

} // namespace Tallowmere::EntityNamespace
