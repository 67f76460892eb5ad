#pragma once

#include "framework/CameraSystem/IFollowRotation.h"

#include "engine/core/Component.h"
#include "engine/core/Curve.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Turns toward the desired rotation at a speed the remaining angle sets: differences of minDifference or
// less turn at the curve's value at 0, differences of maxDifference or more at the full baseSpeed. Never
// turns past the desired rotation.
class MotRotFolSmoothly final : public Engine::Component, public IFollowRotation {
public:
    Engine::Curve smoothingCurve = Engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Degrees per second at the curve's value 1.
    float baseSpeed = 30.0f;
    float minDifference = 0.0f;
    float maxDifference = 30.0f;

    Engine::Quaternion GetFollowRotation(const Engine::Transform* currentTransform,
                                         const Engine::Quaternion& desiredRotation, float deltaTime) override;

    static void Reflect(Engine::TypeBuilder<MotRotFolSmoothly>& t);
};

} // namespace Tallowmere::CameraSystem
