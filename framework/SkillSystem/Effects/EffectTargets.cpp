#include "framework/SkillSystem/Effects/EffectTargets.h"

#include "engine/core/TextFormat.h"

namespace Tallowmere::EntityNamespace::EffectTargets {

std::string TotalDamageText(float total, const SkillEffect& effect) {
    return "Total damage:" + Engine::Text::ToText(total) + " by " + effect.Name();
}

} // namespace Tallowmere::EntityNamespace::EffectTargets
