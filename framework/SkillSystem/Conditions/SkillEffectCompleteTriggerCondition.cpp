#include "framework/SkillSystem/Conditions/SkillEffectCompleteTriggerCondition.h"

#include "framework/SkillSystem/SkillEffect.h"
#include "framework/SkillSystem/Skills/Skill.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void SkillEffectCompleteTriggerCondition::Reflect(
    Engine::TypeBuilder<SkillEffectCompleteTriggerCondition>& t) {
    t.Field("TargetEffect", &SkillEffectCompleteTriggerCondition::TargetEffect);
    t.Field("IsSingleCast", &SkillEffectCompleteTriggerCondition::IsSingleCast);
}

void SkillEffectCompleteTriggerCondition::InitializeTrigger(const TriggerInitData& data) {
    ReleaseTrigger();
    _isCastable = false;
    if (SkillEffect* target = TargetEffect.Get()) {
        Listen(target, target->SkillEffectEvents.OnEffectAfterCast,
               [this](SkillEffect* sender, const SkillEffectEventArgs*) {
                   if (sender == TargetEffect.Get()) _isCastable = true;
               });
    }
    _skill = data.Skill;
    if (data.Skill) {
        Listen(data.Skill, data.Skill->SkillEvents.OnSkillCast, [this](Skill* sender, const SkillEventArgs*) {
            if (sender == _skill.Get()) _isCastable = false;
        });
    }
}

bool SkillEffectCompleteTriggerCondition::Trigger() {
    if (_isCastable && IsSingleCast) {
        _isCastable = false;
        return true;
    }
    return _isCastable;
}

} // namespace Tallowmere::EntityNamespace
