#pragma once

#include "framework/CameraSystem/IFollowPosition.h"

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Covers a fixed share of the remaining way each step (smoothingSpeed x delta, at most all of it): fast
// when far, slowing down on arrival, never overshooting.
class MotPosFolSmoothly final : public Engine::Component, public IFollowPosition {
public:
    float smoothingSpeed = 8.0f;

    Engine::Vector3 GetFollowPosition(const Engine::Transform* currentTransform,
                                      const Engine::Vector3& desiredPosition, float deltaTime) override;

    static void Reflect(Engine::TypeBuilder<MotPosFolSmoothly>& t);
};

} // namespace Tallowmere::CameraSystem
