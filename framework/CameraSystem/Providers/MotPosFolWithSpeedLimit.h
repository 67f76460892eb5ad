#pragma once

#include "framework/CameraSystem/IFollowPosition.h"

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Moves toward the desired position at most maxSpeed units per second, arriving exactly.
class MotPosFolWithSpeedLimit final : public Engine::Component, public IFollowPosition {
public:
    float maxSpeed = 8.0f;

    Engine::Vector3 GetFollowPosition(const Engine::Transform* currentTransform,
                                      const Engine::Vector3& desiredPosition, float deltaTime) override;

    static void Reflect(Engine::TypeBuilder<MotPosFolWithSpeedLimit>& t);
};

} // namespace Tallowmere::CameraSystem
