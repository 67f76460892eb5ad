#include "framework/CameraSystem/Providers/MotPosFolSmoothly.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Mathf.h"

namespace Tallowmere::CameraSystem {

void MotPosFolSmoothly::Reflect(Engine::TypeBuilder<MotPosFolSmoothly>& t) {
    t.Field("smoothingSpeed", &MotPosFolSmoothly::smoothingSpeed);
}

Engine::Vector3 MotPosFolSmoothly::GetFollowPosition(const Engine::Transform* currentTransform,
                                                     const Engine::Vector3& desiredPosition,
                                                     float deltaTime) {
    float share = Engine::Mathf::Clamp01(smoothingSpeed * deltaTime);
    // The whole way lands on the target itself, not on p + (d - p) rounded.
    if (share >= 1.0f) return desiredPosition;
    Engine::Vector3 p = MotionMath::CurrentPosition(currentTransform);
    return p + (desiredPosition - p) * share;
}

} // namespace Tallowmere::CameraSystem
