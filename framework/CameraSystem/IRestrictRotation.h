#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::CameraSystem {

// Clamps the rotation a motion controller is about to write.
class IRestrictRotation {
public:
    virtual ~IRestrictRotation() = default;
    virtual Engine::Quaternion ClampRotation(const Engine::Quaternion& rotation) = 0;
};

} // namespace Tallowmere::CameraSystem
