#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::CameraSystem {

// Turns the desired rotation into this step's rotation.
class IFollowRotation {
public:
    virtual ~IFollowRotation() = default;
    virtual Engine::Quaternion GetFollowRotation(const Engine::Transform* currentTransform,
                                                 const Engine::Quaternion& desiredRotation,
                                                 float deltaTime) = 0;
};

} // namespace Tallowmere::CameraSystem
