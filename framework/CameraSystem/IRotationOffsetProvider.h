#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::CameraSystem {

// A rotation applied after the aimed rotation, in that rotation's own frame.
class IRotationOffsetProvider {
public:
    virtual ~IRotationOffsetProvider() = default;
    virtual Engine::Quaternion GetRotationOffset(const Engine::Transform* currentTransform) = 0;
};

} // namespace Tallowmere::CameraSystem
