#pragma once
// Buffs the caster: a copy of the timed modifier status goes to the caster's status handler (a sprint,
// a shield). SelfStatusSkillEffect does the same with a passive status that lasts until removed;
// SelfStatusRemoveSkillEffect takes statuses off by identifier.

#include "framework/Entity/Hits/HitCCTypes.h"
#include "framework/Entity/StatusEffects/ModifierStatusEffect.h"
#include "framework/SkillSystem/SkillEffect.h"

#include <memory>

namespace Tallowmere::EntityNamespace {

class SelfBuffSkillEffect : public SkillEffect {
public:
    std::unique_ptr<ModifierStatusEffect> _statusEffect = std::make_unique<ModifierStatusEffect>();
    HitCCTypes _cCType = HitCCTypes::StatusEffect;

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<SelfBuffSkillEffect>& t);
};

} // namespace Tallowmere::EntityNamespace
