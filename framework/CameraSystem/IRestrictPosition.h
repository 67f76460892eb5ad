#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::CameraSystem {

// Clamps the position a motion controller is about to write.
class IRestrictPosition {
public:
    virtual ~IRestrictPosition() = default;
    virtual Engine::Vector3 ClampPosition(const Engine::Vector3& position) = 0;
};

} // namespace Tallowmere::CameraSystem
