#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::CameraSystem {

// Small vector rules the camera providers share.
class MotionMath {
public:
    // v divided by its length when that is above 0.00001, else the zero vector.
    static Engine::Vector3 Unit(const Engine::Vector3& v);
    // One step from p toward d of length `step`: d itself when p equals d or d is within a non-negative
    // step, otherwise p + unit(d - p) * step. A negative step moves away from d.
    static Engine::Vector3 StepToward(const Engine::Vector3& p, const Engine::Vector3& d, float step);
    // The present position of the moved transform, or the origin when a caller has none to give.
    static Engine::Vector3 CurrentPosition(const Engine::Transform* currentTransform);
    static Engine::Quaternion CurrentRotation(const Engine::Transform* currentTransform);
};

} // namespace Tallowmere::CameraSystem
