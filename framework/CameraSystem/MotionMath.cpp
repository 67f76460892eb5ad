/*
 * Keeps the edge cases of normalising, stepping and reading a missing transform in one place, with
 * fixed fallbacks instead of a division by zero.
 */
#include "framework/CameraSystem/MotionMath.h"

#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

#include <cmath>

namespace Tallowmere::CameraSystem {

using Engine::Vector3;

Vector3 MotionMath::Unit(const Vector3& v) {
    float length = std::sqrt(Engine::Vec::SqrMagnitude(v));
    return length > 0.00001f ? v / length : Vector3(0.0f);
}

Vector3 MotionMath::StepToward(const Vector3& p, const Vector3& d, float step) {
    if (p == d) return d;
    Vector3 toTarget = d - p;
    // The sign is tested first because squaring loses it: a step of -3 would pass for 3. Going
    // from 0 to 10 by 3 gives 3, 6, 9, then 10.
    if (step >= 0.0f && Engine::Vec::SqrMagnitude(toTarget) <= step * step) return d;
    return p + Unit(toTarget) * step;
}

Vector3 MotionMath::CurrentPosition(const Engine::Transform* currentTransform) {
    return currentTransform ? currentTransform->Position() : Vector3(0.0f);
}

Engine::Quaternion MotionMath::CurrentRotation(const Engine::Transform* currentTransform) {
    return currentTransform ? currentTransform->Rotation() : Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

} // namespace Tallowmere::CameraSystem
