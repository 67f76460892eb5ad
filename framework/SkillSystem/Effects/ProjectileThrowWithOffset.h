#pragma once
// A projectile throw whose projectiles start away from the caster: _offsetDirection x _offsetMagnitude,
// turned with the throw's direction (a gun's muzzle ahead of the hand, a second barrel beside it).

#include "framework/SkillSystem/Effects/ProjectileThrowSkillEffect.h"

namespace Tallowmere::EntityNamespace {

class ProjectileThrowWithOffset : public ProjectileThrowSkillEffect {
public:
    Engine::Vector3 _offsetDirection{1.0f, 0.0f, 0.0f};
    float _offsetMagnitude = 1.0f;

    Engine::GameObject* Yeet(Engine::Vector3 direction, Engine::Vector3 sourceWorldPos,
                             float projectileDuration) override;

    static void Reflect(Engine::TypeBuilder<ProjectileThrowWithOffset>& t);
};

} // namespace Tallowmere::EntityNamespace
