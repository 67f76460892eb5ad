#include "framework/SkillSystem/Effects/SelfStatusSkillEffect.h"

#include "framework/Entity/FlagsCodec.h"
#include "framework/SkillSystem/Effects/EffectTargets.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void SelfStatusSkillEffect::Reflect(Engine::TypeBuilder<SelfStatusSkillEffect>& t) {
    t.Field("_statusEffect", &SelfStatusSkillEffect::_statusEffect);
    t.Field("_cCType", &SelfStatusSkillEffect::_cCType);
}

bool SelfStatusSkillEffect::EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) {
    (void)payload;
    return EffectTargets::GiveCasterStatus(*this, caster, _statusEffect.get());
}

} // namespace Tallowmere::EntityNamespace
