#pragma once
// Knocks the cast's target back: a copy of the knockback status, aimed by DirectionService with
// _directionType (from the caster to the target, usually), goes to the target as a status hit that does
// no damage. A direction of zero is logged as an error and the knockback still lands (in place).

#include "framework/Entity/FactionEnum.h"
#include "framework/Entity/Hits/HitCCTypes.h"
#include "framework/Entity/Movement/KnockbackStatusEffect.h"
#include "framework/SkillSystem/SkillEffect.h"
#include "framework/SkillSystem/Targeting/DirectionService.h"

#include <memory>

namespace Tallowmere::EntityNamespace {

class SingleTargetKnockbackEffect : public SkillEffect {
public:
    std::unique_ptr<KnockbackStatusEffect> _knockbackEffect = std::make_unique<KnockbackStatusEffect>();
    FactionEnum _faction = FactionEnum::Enemy;
    HitCCTypes _cCType = HitCCTypes::StatusEffect;
    DirectionService::DirectionType _directionType = DirectionService::DirectionType::None;

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<SingleTargetKnockbackEffect>& t);
};

} // namespace Tallowmere::EntityNamespace
