#pragma once
// Gives the caster a passive status that lasts until removed (a stance); SelfStatusRemoveSkillEffect
// takes it off again.

#include "framework/Entity/Hits/HitCCTypes.h"
#include "framework/Entity/StatusEffects/PassiveModifierStatusEffect.h"
#include "framework/SkillSystem/SkillEffect.h"

#include <memory>

namespace Tallowmere::EntityNamespace {

class SelfStatusSkillEffect : public SkillEffect {
public:
    std::unique_ptr<PassiveModifierStatusEffect> _statusEffect =
        std::make_unique<PassiveModifierStatusEffect>();
    HitCCTypes _cCType = HitCCTypes::StatusEffect;

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<SelfStatusSkillEffect>& t);
};

} // namespace Tallowmere::EntityNamespace
