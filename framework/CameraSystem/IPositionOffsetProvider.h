#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::CameraSystem {

// A world-space vector a motion method adds to the position it aims at.
class IPositionOffsetProvider {
public:
    virtual ~IPositionOffsetProvider() = default;
    virtual Engine::Vector3 GetPositionOffset(const Engine::Transform* currentTransform) = 0;
};

} // namespace Tallowmere::CameraSystem
