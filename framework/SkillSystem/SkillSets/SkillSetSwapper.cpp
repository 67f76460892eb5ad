#include "framework/SkillSystem/SkillSets/SkillSetSwapper.h"

#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/SkillSystem/Skills/Skill.h"

#include "engine/core/Log.h"

#include <string>

namespace Tallowmere::EntityNamespace {

SkillSet& SkillSetSwapper::ActiveSkillSet() {
    switch (m_activeSet) {
    case 1:
        return _skillSet1;
    case 2:
        return _skillSet2;
    case 3:
        return _skillSet3;
    default:
        return m_emptySkillSet;
    }
}

bool SkillSetSwapper::SwapPlayerSkillSet(int skillSetIndex) {
    if (_swapCd > 0.0f) return false;
    // The lists are walked as copies: a skill asked for may change a set.
    const std::vector<Engine::Ref<Skill>> swapOut = ActiveSkillSet().SwapOutSkills;
    for (const Engine::Ref<Skill>& skill : swapOut)
        CheckAndExecuteSkill(skill.Get());
    Engine::Log::Info("Switching to SkillSet: " + std::to_string(skillSetIndex));
    _skillSetIndex = skillSetIndex;
    if (skillSetIndex >= 1 && skillSetIndex <= 3) m_activeSet = skillSetIndex;
    EntityCaster* caster = SkillSetCaster();
    for (const Engine::Ref<Skill>& skill : ActiveSkillSet().AutoSkills) {
        if (!skill) continue;
        Skill* own = caster ? caster->GetSkill(skill.Get()) : nullptr;
        (own ? own : skill.Get())->ResetSkillCooldown();
    }
    _swapCd = _swapCdMax;
    const std::vector<Engine::Ref<Skill>> swapIn = ActiveSkillSet().SwapSkills;
    for (const Engine::Ref<Skill>& skill : swapIn)
        CheckAndExecuteSkill(skill.Get());
    return true;
}

void SkillSetSwapper::StartSkillSets() {
    m_activeSet = 0;
    _swapCd = 0.0f;
    SwapPlayerSkillSet(1);
    _swapCd = 0.0f;
}

} // namespace Tallowmere::EntityNamespace
