#pragma once

#include "framework/CameraSystem/IPositionProvider.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Aims at the mass-weighted mean of a group of targets, so heavier targets pull the camera harder.
// Targets destroyed since they were listed are left out; when no mass is left (no target, or masses
// summing to 0) the provider aims at the present position.
class MotPosGetCenterOfGravity final : public Engine::Component, public IPositionProvider {
public:
    struct Target {
        Engine::Ref<Engine::Transform> targetTransform;
        float mass = 0.0f;

        Target() = default;
        Target(Engine::Transform* transform, float targetMass)
            : targetTransform(transform), mass(targetMass) {}

        static void Reflect(Engine::TypeBuilder<Target>& t);
    };

    std::vector<Target> targets;

    Engine::Vector3 GetTargetPosition(const Engine::Transform* currentTransform) override;

    static void Reflect(Engine::TypeBuilder<MotPosGetCenterOfGravity>& t);
};

} // namespace Tallowmere::CameraSystem
