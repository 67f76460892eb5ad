#include "framework/SkillSystem/Conditions/CastCondition.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"

namespace Tallowmere::EntityNamespace {

void CastCondition::Reflect(Engine::TypeBuilder<CastCondition>& t) {
    t.Abstract();
}

float CastCondition::Evaluate(Skill*) {
    Engine::Log::Info("Default CastCondition.Evaluate being called. Please check your overrides!", this);
    return 1.0f;
}

} // namespace Tallowmere::EntityNamespace
