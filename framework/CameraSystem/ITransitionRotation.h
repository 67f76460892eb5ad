#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::CameraSystem {

// Blends the rotations of two motion methods over time, for a MotionTransition.
class ITransitionRotation {
public:
    virtual ~ITransitionRotation() = default;
    // Set by the last GetRotation: the blend has reached its end.
    virtual bool IsFinished() const = 0;
    // Clears IsFinished; a transition calls it when it starts.
    virtual void Reset() = 0;
    // The blended rotation `time` seconds after the start.
    virtual Engine::Quaternion GetRotation(const Engine::Quaternion& from, const Engine::Quaternion& to,
                                           float time) = 0;
};

} // namespace Tallowmere::CameraSystem
