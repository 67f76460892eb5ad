/*
 * Limits the step by speed alone and keeps no velocity between calls: at 8 units per second, steps
 * of 0.05 s cover 0.4 each, so a gap of 1 closes in three.
 */
#include "framework/CameraSystem/Providers/MotPosFolWithSpeedLimit.h"

#include "framework/CameraSystem/MotionMath.h"

namespace Tallowmere::CameraSystem {

Engine::Vector3 MotPosFolWithSpeedLimit::GetFollowPosition(const Engine::Transform* currentTransform,
                                                           const Engine::Vector3& desiredPosition,
                                                           float deltaTime) {
    return MotionMath::StepToward(MotionMath::CurrentPosition(currentTransform), desiredPosition,
                                  maxSpeed * deltaTime);
}

} // namespace Tallowmere::CameraSystem
