#pragma once
// Opens an aura on the caster: a hitter (a trigger around the caster, moving with it) whose record
// applies the passive status to whatever hittable it touches; with _removeStatusOnExit the status ends
// when the toucher leaves the aura or the aura closes (AuraCloseSkillEffect closes it by the status's
// identifier).

#include "framework/Entity/Hits/HitCCTypes.h"
#include "framework/Entity/Hits/Hitter.h"
#include "framework/Entity/StatusEffects/PassiveModifierStatusEffect.h"
#include "framework/SkillSystem/SkillEffect.h"

#include "engine/content/TemplateRef.h"

#include <memory>

namespace Tallowmere::EntityNamespace {

class AuraOpenSkillEffect : public SkillEffect {
public:
    Engine::TemplateRef<Hitter> _auraTemplate;
    std::unique_ptr<StatusEffect> _statusEffectNotUsed;
    std::unique_ptr<PassiveModifierStatusEffect> _statusEffectTemp =
        std::make_unique<PassiveModifierStatusEffect>();
    bool _removeStatusOnExit = true;
    HitCCTypes _ccTypes = HitCCTypes::StatusEffect;
    bool _parentIsThis = true;
    float _myFavoriteCastingDurationFloatValue = 0.0f;

    bool EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<AuraOpenSkillEffect>& t);
};

} // namespace Tallowmere::EntityNamespace
