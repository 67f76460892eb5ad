#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::CameraSystem {

// Blends the positions of two motion methods over time, for a MotionTransition.
class ITransitionPosition {
public:
    virtual ~ITransitionPosition() = default;
    // Set by the last GetPosition: the blend has reached its end.
    virtual bool IsFinished() const = 0;
    // Clears IsFinished; a transition calls it when it starts, so a second run does not inherit the
    // first run's end.
    virtual void Reset() = 0;
    // The blended position `time` seconds after the start.
    virtual Engine::Vector3 GetPosition(const Engine::Vector3& from, const Engine::Vector3& to,
                                        float time) = 0;
};

} // namespace Tallowmere::CameraSystem
