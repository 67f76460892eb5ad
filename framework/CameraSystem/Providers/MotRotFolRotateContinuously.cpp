#include "framework/CameraSystem/Providers/MotRotFolRotateContinuously.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/QuaternionMath.h"

namespace Tallowmere::CameraSystem {

void MotRotFolRotateContinuously::Reflect(Engine::TypeBuilder<MotRotFolRotateContinuously>& t) {
    t.Field("rotationEulerPerSecond", &MotRotFolRotateContinuously::rotationEulerPerSecond);
}

Engine::Quaternion MotRotFolRotateContinuously::GetFollowRotation(const Engine::Transform* currentTransform,
                                                                  const Engine::Quaternion&,
                                                                  float deltaTime) {
    // The step stands on the right of the product, so it turns about the transform's own axes; 90
    // degrees per second over 0.5 seconds gives 45 degrees.
    return MotionMath::CurrentRotation(currentTransform) *
           Engine::Quat::Euler(rotationEulerPerSecond * deltaTime);
}

} // namespace Tallowmere::CameraSystem
