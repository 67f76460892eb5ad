#include "framework/CameraSystem/Providers/MotPosFolWithSpeedLimit.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::CameraSystem {

void MotPosFolWithSpeedLimit::Reflect(Engine::TypeBuilder<MotPosFolWithSpeedLimit>& t) {
    t.Field("maxSpeed", &MotPosFolWithSpeedLimit::maxSpeed);
}

Engine::Vector3 MotPosFolWithSpeedLimit::GetFollowPosition(const Engine::Transform* currentTransform,
                                                           const Engine::Vector3& desiredPosition,
                                                           float deltaTime) {
    return MotionMath::StepToward(MotionMath::CurrentPosition(currentTransform), desiredPosition,
                                  maxSpeed * deltaTime);
}

} // namespace Tallowmere::CameraSystem
