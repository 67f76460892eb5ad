#pragma once
// A gun's shot at the cast's target: when the target stands strictly inside _range of the caster (and
// lives and has a hittable) it takes the flat damage along the caster-to-target direction; otherwise the
// effect does nothing, raises no event and returns false.

#include "framework/Entity/FactionEnum.h"
#include "framework/Entity/Hits/HitCCTypes.h"
#include "framework/SkillSystem/SkillEffect.h"

namespace Tallowmere::EntityNamespace {

class MinigunDamageEffect : public SkillEffect {
public:
    float _damage = 0.0f;
    float _range = 0.0f;
    FactionEnum _faction = FactionEnum::None;
    HitCCTypes _cCType = HitCCTypes::None;

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<MinigunDamageEffect>& t);
};

} // namespace Tallowmere::EntityNamespace
