#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::CameraSystem {

// Says where a motion method aims. Found by the method on its own object.
class IPositionProvider {
public:
    virtual ~IPositionProvider() = default;
    virtual Engine::Vector3 GetTargetPosition(const Engine::Transform* currentTransform) = 0;
};

} // namespace Tallowmere::CameraSystem
