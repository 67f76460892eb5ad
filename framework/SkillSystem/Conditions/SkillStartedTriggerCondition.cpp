#include "framework/SkillSystem/Conditions/SkillStartedTriggerCondition.h"

#include "framework/SkillSystem/Skills/Skill.h"

namespace Tallowmere::EntityNamespace {

void SkillStartedTriggerCondition::InitializeTrigger(const TriggerInitData& data) {
    ReleaseTrigger();
    _startFlag = false;
    _skill = data.Skill;
    if (!data.Skill) return;
    Listen(data.Skill, data.Skill->SkillEvents.OnSkillCast,
           [this](Skill*, const SkillEventArgs*) { _startFlag = true; });
}

bool SkillStartedTriggerCondition::Trigger() {
    if (!_startFlag) return false;
    _startFlag = false;
    return true;
}

} // namespace Tallowmere::EntityNamespace
