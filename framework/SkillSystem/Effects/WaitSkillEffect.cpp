#include "framework/SkillSystem/Effects/WaitSkillEffect.h"

#include "framework/Entity/Casting/EntityCaster.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void WaitSkillEffect::Reflect(Engine::TypeBuilder<WaitSkillEffect>& t) {
    t.Field("_showChanneling", &WaitSkillEffect::_showChanneling);
    t.Field("_waitTime", &WaitSkillEffect::_waitTime);
}

bool WaitSkillEffect::EvaluateEffect(EntityCaster* caster, const InternalSkillTargetPayload& payload) {
    (void)payload;
    if (!caster) return false;
    // On the caster: the channel ends with it.
    caster->StartSequence(Channel());
    return true;
}

Engine::Sequence WaitSkillEffect::Channel() {
    SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);
    SkillEffectEvents.InvokeEffectChannelingStarted(this, nullptr);
    co_await Engine::WaitSeconds{_waitTime};
    SkillEffectEvents.InvokeEffectChannelingEnded(this, nullptr);
    SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
}

} // namespace Tallowmere::EntityNamespace
