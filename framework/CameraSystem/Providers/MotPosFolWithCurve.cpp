#include "framework/CameraSystem/Providers/MotPosFolWithCurve.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/VectorMath.h"

#include <algorithm>

namespace Tallowmere::CameraSystem {

void MotPosFolWithCurve::Reflect(Engine::TypeBuilder<MotPosFolWithCurve>& t) {
    t.Field("followCurve", &MotPosFolWithCurve::followCurve);
    t.Field("maxDistance", &MotPosFolWithCurve::maxDistance);
    t.Field("followSpeed", &MotPosFolWithCurve::followSpeed);
}

Engine::Vector3 MotPosFolWithCurve::GetFollowPosition(const Engine::Transform* currentTransform,
                                                      const Engine::Vector3& desiredPosition,
                                                      float deltaTime) {
    Engine::Vector3 p = MotionMath::CurrentPosition(currentTransform);
    float distance = Engine::Vec::Distance(p, desiredPosition);
    // min(distance, 0) / 0 would be 0 / 0; a zero range means every distance is at or past it.
    float ratio = maxDistance > 0.0f ? std::min(distance, maxDistance) / maxDistance : 1.0f;
    // With maxDistance 4 and distance 2 the curve is read at 0.5; a value of 0.6 there,
    // followSpeed 5 and 0.1 s give a step of 0.3.
    float step = followCurve.Evaluate(ratio) * followSpeed * deltaTime;
    return MotionMath::StepToward(p, desiredPosition, step);
}

} // namespace Tallowmere::CameraSystem
