#pragma once
// Takes up to _removeAmount statuses with the identifier _statusEffectId off the caster (a cleanse, the
// end of a stance).

#include "framework/Entity/Hits/HitCCTypes.h"
#include "framework/SkillSystem/SkillEffect.h"

#include <string>

namespace Tallowmere::EntityNamespace {

class SelfStatusRemoveSkillEffect : public SkillEffect {
public:
    std::string _statusEffectId;
    HitCCTypes _cCType = HitCCTypes::StatusEffect;
    int _removeAmount = 1;

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<SelfStatusRemoveSkillEffect>& t);
};

} // namespace Tallowmere::EntityNamespace
