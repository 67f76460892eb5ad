#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::CameraSystem {

// Says which rotation a motion method aims at.
class IRotationProvider {
public:
    virtual ~IRotationProvider() = default;
    virtual Engine::Quaternion GetTargetRotation(const Engine::Transform* currentTransform) = 0;
};

} // namespace Tallowmere::CameraSystem
