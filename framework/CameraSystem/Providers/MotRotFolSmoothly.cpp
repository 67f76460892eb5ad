#include "framework/CameraSystem/Providers/MotRotFolSmoothly.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::CameraSystem {

void MotRotFolSmoothly::Reflect(Engine::TypeBuilder<MotRotFolSmoothly>& t) {
    t.Field("smoothingCurve", &MotRotFolSmoothly::smoothingCurve);
    t.Field("baseSpeed", &MotRotFolSmoothly::baseSpeed);
    t.Field("minDifference", &MotRotFolSmoothly::minDifference);
    t.Field("maxDifference", &MotRotFolSmoothly::maxDifference);
}

Engine::Quaternion MotRotFolSmoothly::GetFollowRotation(const Engine::Transform* currentTransform,
                                                        const Engine::Quaternion& desiredRotation,
                                                        float deltaTime) {
    Engine::Quaternion q = MotionMath::CurrentRotation(currentTransform);
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from pushing acos outside its domain.
    float c = std::min(std::fabs(Engine::Quat::Dot(q, desiredRotation)), 1.0f);
    float angle = c > 0.999999f ? 0.0f : 2.0f * std::acos(c) * 57.29578f;
    // This also keeps the division by angle below from dividing by zero.
    if (angle == 0.0f) return desiredRotation;

    float t = minDifference == maxDifference
                  ? 0.0f
                  : Engine::Mathf::Clamp01((angle - minDifference) / (maxDifference - minDifference));
    // With the default settings and 15 degrees left, t is 0.5 and the curve gives 0.5, so the
    // speed is 15 degrees per second; 0.1 seconds then allow 1.5 degrees, a share of 0.1.
    float maxTurn = smoothingCurve.Evaluate(t) * baseSpeed * deltaTime;
    float share = std::min(1.0f, maxTurn / angle);
    // The whole way lands on the desired rotation itself.
    if (share >= 1.0f) return desiredRotation;
    return Engine::Quat::SlerpUnclamped(q, desiredRotation, share);
}

} // namespace Tallowmere::CameraSystem
