#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::CameraSystem {

// Turns the desired position into this step's position (smoothing, speed limits, orbits).
class IFollowPosition {
public:
    virtual ~IFollowPosition() = default;
    virtual Engine::Vector3 GetFollowPosition(const Engine::Transform* currentTransform,
                                              const Engine::Vector3& desiredPosition, float deltaTime) = 0;
};

} // namespace Tallowmere::CameraSystem
