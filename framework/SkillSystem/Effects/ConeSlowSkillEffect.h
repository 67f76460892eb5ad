#pragma once
// The cone of ConeDamageSkillEffect applying a status effect (a slow) to everything of _faction inside,
// with the flat damage and heal of the effect (no DamageBase factor).

#include "framework/Entity/StatusEffects/ModifierStatusEffect.h"
#include "framework/SkillSystem/Effects/ConeDamageSkillEffect.h"

#include <memory>

namespace Tallowmere::EntityNamespace {

class ConeSlowSkillEffect : public ConeDamageSkillEffect {
public:
    std::unique_ptr<ModifierStatusEffect> _statusEffect = std::make_unique<ModifierStatusEffect>();

    ConeSlowSkillEffect() { _cCType = HitCCTypes::StatusEffect; }

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<ConeSlowSkillEffect>& t);
};

} // namespace Tallowmere::EntityNamespace
