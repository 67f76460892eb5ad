#include "framework/CameraSystem/Providers/MotPosFolOrbitAroundTarget.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::CameraSystem {

using Engine::Vector3;

void MotPosFolOrbitAroundTarget::Reflect(Engine::TypeBuilder<MotPosFolOrbitAroundTarget>& t) {
    t.Field("target", &MotPosFolOrbitAroundTarget::target);
    t.Field("radius", &MotPosFolOrbitAroundTarget::radius);
    t.Field("normalVector", &MotPosFolOrbitAroundTarget::normalVector);
    t.Field("degreesPerSecond", &MotPosFolOrbitAroundTarget::degreesPerSecond);
}

namespace {

// The angle from `from` to `to` in degrees, signed by the side of `axis` their cross product lies on.
float SignedAngleDegrees(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float denominator = std::sqrt(Engine::Vec::SqrMagnitude(from) * Engine::Vec::SqrMagnitude(to));
    float unsignedAngle = 0.0f;
    // A zero-length vector has no direction, so its angle counts as 0 instead of dividing by 0.
    if (denominator >= 1e-15f) {
        // Rounding can push the quotient just past 1, where acos would give NaN.
        float cosine = std::clamp(Engine::Vec::Dot(from, to) / denominator, -1.0f, 1.0f);
        unsignedAngle = std::acos(cosine) * 57.29578f;
    }
    float sign = Engine::Vec::Dot(axis, Engine::Vec::Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return unsignedAngle * sign;
}

} // namespace

Vector3 MotPosFolOrbitAroundTarget::GetFollowPosition(const Engine::Transform* currentTransform,
                                                      const Vector3&, float deltaTime) {
    if (normalVector.x == 0.0f && normalVector.y == 0.0f) normalVector.y = 0.001f;
    Vector3 zeroDirection = MotionMath::Unit(Engine::Vec::Cross(normalVector, Vector3(0, 0, 1))) * radius;
    Vector3 center = target->Position();
    Vector3 fromCenter = MotionMath::CurrentPosition(currentTransform) - center;
    float angle = SignedAngleDegrees(zeroDirection, fromCenter, normalVector);
    // From 179 degrees, 30 per second over 0.1 s gives 182; the next call measures that same point
    // as -178, so no wrapping is needed.
    angle += degreesPerSecond * deltaTime;
    _rotation = angle;
    return center + Engine::Quat::AngleAxis(angle, Engine::Vec::Normalized(normalVector)) * zeroDirection;
}

} // namespace Tallowmere::CameraSystem
