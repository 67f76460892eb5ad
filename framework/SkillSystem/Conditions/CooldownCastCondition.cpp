#include "framework/SkillSystem/Conditions/CooldownCastCondition.h"

#include "framework/SkillSystem/Skills/Skill.h"

namespace Tallowmere::EntityNamespace {

float CooldownCastCondition::Evaluate(Skill* skill) {
    if (!skill) return 0.0f;
    const float left = skill->CurrentCooldown();
    if (left <= 0.01f) return 1.0f;
    return 1.0f - left / skill->CooldownMaxBase;
}

} // namespace Tallowmere::EntityNamespace
