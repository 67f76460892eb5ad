#pragma once

#include "framework/CameraSystem/IFollowPosition.h"

#include "engine/core/Component.h"
#include "engine/core/Curve.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Moves toward the desired position at a speed that a curve sets from the distance: the curve is read at
// the distance over maxDistance (1 from maxDistance on) and scales followSpeed. Arrives exactly, never
// overshooting.
class MotPosFolWithCurve final : public Engine::Component, public IFollowPosition {
public:
    // 1 everywhere until authored: a plain speed limit of followSpeed.
    Engine::Curve followCurve = Engine::Curve::Constant(0.0f, 1.0f, 1.0f);
    // Distances from this on move at the curve's value at 1. With 0 or less every distance does.
    float maxDistance = 1.0f;
    float followSpeed = 5.0f;

    Engine::Vector3 GetFollowPosition(const Engine::Transform* currentTransform,
                                      const Engine::Vector3& desiredPosition, float deltaTime) override;

    static void Reflect(Engine::TypeBuilder<MotPosFolWithCurve>& t);
};

} // namespace Tallowmere::CameraSystem
