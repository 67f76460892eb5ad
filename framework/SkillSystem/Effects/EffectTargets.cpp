#include "framework/SkillSystem/Effects/EffectTargets.h"

#include "engine/core/TextFormat.h"

namespace Tallowmere::EntityNamespace::EffectTargets {

bool GiveCasterStatus(SkillEffect& effect, EntityCaster* caster, const StatusEffect* status) {
    EntityStatusHandler* handler = OwnStatusHandler(caster);
    if (!handler || !status) return false;
    effect.SkillEffectEvents.InvokeEffectBeforeCast(&effect, nullptr);
    handler->AddStatusEffect(status->DeepCopy());
    effect.SkillEffectEvents.InvokeEffectAfterCast(&effect, nullptr);
    return true;
}

std::string TotalDamageText(float total, const SkillEffect& effect) {
    return "Total damage:" + Engine::Text::ToText(total) + " by " + effect.Name();
}

} // namespace Tallowmere::EntityNamespace::EffectTargets
