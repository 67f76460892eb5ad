#pragma once

#include "engine/core/MathTypes.h"

#include <string>

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::CameraSystem {

// Anything a MotionController can take its pose from for one step: a motion method, or a transition
// between two of them.
class IMotionMethod {
public:
    virtual ~IMotionMethod() = default;
    virtual const std::string& Identifier() const = 0;
    // The position for this step; `currentTransform` is the transform being moved.
    virtual Engine::Vector3 GetPosition(const Engine::Transform* currentTransform, float deltaTime) = 0;
    // The rotation for this step.
    virtual Engine::Quaternion GetRotation(const Engine::Transform* currentTransform, float deltaTime) = 0;
};

} // namespace Tallowmere::CameraSystem
