#pragma once

#include "framework/SkillSystem/Conditions/TriggerCondition.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class SkillEffect;

// Fires after TargetEffect has completed (its OnEffectAfterCast) until the skill is cast again. With
// IsSingleCast it fires once per completion; otherwise on every tick from the completion to the next
// cast. This is how an effect runs "after that one": the wait before a strike, the strike after a dash.
class SkillEffectCompleteTriggerCondition : public TriggerCondition {
public:
    Engine::Ref<SkillEffect> TargetEffect;
    bool IsSingleCast = false;

    void InitializeTrigger(const TriggerInitData& data) override;
    bool Trigger() override;

    static void Reflect(Engine::TypeBuilder<SkillEffectCompleteTriggerCondition>& t);

private:
    Engine::Ref<Skill> _skill;
    bool _isCastable = false;
};

} // namespace Tallowmere::EntityNamespace
