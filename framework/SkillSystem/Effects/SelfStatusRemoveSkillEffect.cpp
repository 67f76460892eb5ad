#include "framework/SkillSystem/Effects/SelfStatusRemoveSkillEffect.h"

#include "framework/Entity/FlagsCodec.h"
#include "framework/SkillSystem/Effects/EffectTargets.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"

namespace Tallowmere::EntityNamespace {

void SelfStatusRemoveSkillEffect::Reflect(Engine::TypeBuilder<SelfStatusRemoveSkillEffect>& t) {
    t.Field("_statusEffectId", &SelfStatusRemoveSkillEffect::_statusEffectId);
    t.Field("_cCType", &SelfStatusRemoveSkillEffect::_cCType);
    t.Field("_removeAmount", &SelfStatusRemoveSkillEffect::_removeAmount);
}

bool SelfStatusRemoveSkillEffect::EvaluateEffect(EntityCaster* caster,
                                                 const InternalSkillTargetPayload& payload) {
    (void)payload;
    Engine::Log::Info("removing:", this);
    EntityStatusHandler* handler = EffectTargets::OwnStatusHandler(caster);
    if (!handler) return false;
    SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);
    handler->RemoveStatusEffectByIdentifier(_statusEffectId, _removeAmount);
    SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
    return true;
}

} // namespace Tallowmere::EntityNamespace
