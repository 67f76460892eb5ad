#include "framework/SkillSystem/Effects/AuraOpenSkillEffect.h"

#include "framework/Entity/FlagsCodec.h"
#include "framework/SkillSystem/Effects/EffectTargets.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Tallowmere::EntityNamespace {

void AuraOpenSkillEffect::Reflect(Engine::TypeBuilder<AuraOpenSkillEffect>& t) {
    t.Field("_auraTemplate", &AuraOpenSkillEffect::_auraTemplate);
    t.Field("_statusEffectNotUsed", &AuraOpenSkillEffect::_statusEffectNotUsed);
    t.Field("_statusEffectTemp", &AuraOpenSkillEffect::_statusEffectTemp);
    t.Field("_removeStatusOnExit", &AuraOpenSkillEffect::_removeStatusOnExit);
    t.Field("_ccTypes", &AuraOpenSkillEffect::_ccTypes);
    t.Field("_parentIsThis", &AuraOpenSkillEffect::_parentIsThis);
    t.Field("_myFavoriteCastingDurationFloatValue",
            &AuraOpenSkillEffect::_myFavoriteCastingDurationFloatValue);
}

bool AuraOpenSkillEffect::EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) {
    Entity* self = EffectTargets::CasterEntity(caster);
    if (!self) return false;
    if (!_auraTemplate) {
        Engine::Log::Warning("The aura " + Name() + " has no template: no aura opens", this);
        return false;
    }
    SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);
    HitProperties prepared(caster, _ccTypes, 0.0f, 0.0f, _statusEffectTemp.get(), payload.TargetFaction,
                           {0.0f, 0.0f}, _removeStatusOnExit);
    Hitter* aura = Engine::Instantiate(
        _auraTemplate,
        Engine::InstantiateOptions().Parent(caster->transform()).At(self->EntityWorldPosition()));
    if (aura) HitProperties::DeepCopy(prepared, aura->Properties);
    SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
    return true;
}

} // namespace Tallowmere::EntityNamespace
