#pragma once

#include "framework/SkillSystem/Conditions/TriggerCondition.h"

namespace Tallowmere::EntityNamespace {

// Fires once per cast of its skill: OnSkillCast arms it, the first Trigger after that uses it up.
class SkillStartedTriggerCondition : public TriggerCondition {
public:
    void InitializeTrigger(const TriggerInitData& data) override;
    bool Trigger() override;

private:
    Engine::Ref<Skill> _skill;
    bool _startFlag = false;
};

} // namespace Tallowmere::EntityNamespace
