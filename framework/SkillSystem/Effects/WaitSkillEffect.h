#pragma once
// A pause between a skill's effects: it channels for _waitTime seconds of game time on the caster
// (before-cast, channelling started, the wait, channelling ended, after-cast), so that the effect whose
// completion trigger names this one runs after the pause.

#include "framework/SkillSystem/SkillEffect.h"

#include "engine/core/Sequence.h"

namespace Tallowmere::EntityNamespace {

class WaitSkillEffect : public SkillEffect {
public:
    bool _showChanneling = false;
    float _waitTime = 0.0f;

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<WaitSkillEffect>& t);

private:
    Engine::Sequence Channel();
};

} // namespace Tallowmere::EntityNamespace
