#include "framework/SkillSystem/Effects/SelfBuffSkillEffect.h"

#include "framework/Entity/FlagsCodec.h"
#include "framework/SkillSystem/Effects/EffectTargets.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void SelfBuffSkillEffect::Reflect(Engine::TypeBuilder<SelfBuffSkillEffect>& t) {
    t.Field("_statusEffect", &SelfBuffSkillEffect::_statusEffect);
    t.Field("_cCType", &SelfBuffSkillEffect::_cCType);
}

bool SelfBuffSkillEffect::EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) {
    (void)payload;
    return EffectTargets::GiveCasterStatus(*this, caster, _statusEffect.get());
}

} // namespace Tallowmere::EntityNamespace
