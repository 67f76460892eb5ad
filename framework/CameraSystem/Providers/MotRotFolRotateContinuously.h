#pragma once

#include "framework/CameraSystem/IFollowRotation.h"

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Spins the moved transform in its own frame by a fixed rate, ignoring the desired rotation.
class MotRotFolRotateContinuously final : public Engine::Component, public IFollowRotation {
public:
    // Euler degrees per second.
    Engine::Vector3 rotationEulerPerSecond{0.0f};

    Engine::Quaternion GetFollowRotation(const Engine::Transform* currentTransform,
                                         const Engine::Quaternion& desiredRotation, float deltaTime) override;

    static void Reflect(Engine::TypeBuilder<MotRotFolRotateContinuously>& t);
};

} // namespace Tallowmere::CameraSystem
