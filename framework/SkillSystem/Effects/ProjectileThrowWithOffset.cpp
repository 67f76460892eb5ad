#include "framework/SkillSystem/Effects/ProjectileThrowWithOffset.h"

#include "framework/Core/Helpers/DimensionConverter.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/TextFormat.h"

namespace Tallowmere::EntityNamespace {

void ProjectileThrowWithOffset::Reflect(Engine::TypeBuilder<ProjectileThrowWithOffset>& t) {
    t.Field("_offsetDirection", &ProjectileThrowWithOffset::_offsetDirection);
    t.Field("_offsetMagnitude", &ProjectileThrowWithOffset::_offsetMagnitude);
}

Engine::GameObject* ProjectileThrowWithOffset::Yeet(Engine::Vector3 direction, Engine::Vector3 sourceWorldPos,
                                                    float projectileDuration) {
    const Engine::Vector3 offset = _offsetDirection * _offsetMagnitude;
    Engine::Log::Info(Engine::Text::Format("{0}", offset), this);
    const Engine::Vector3 rotated =
        Engine::Quat::AngleAxis(AngleFromRight(direction), Core::DimensionConverter::NormalVector()) * offset;
    Engine::Log::Info(Engine::Text::Format("{0}", rotated), this);
    return ProjectileThrowSkillEffect::Yeet(direction, sourceWorldPos + rotated, projectileDuration);
}

} // namespace Tallowmere::EntityNamespace
