#include "framework/CameraSystem/Providers/MotRotGetLookAtTarget.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

void MotRotGetLookAtTarget::Reflect(Engine::TypeBuilder<MotRotGetLookAtTarget>& t) {
    t.Field("target", &MotRotGetLookAtTarget::target);
    t.Field("allowTilt", &MotRotGetLookAtTarget::allowTilt);
}

Engine::Quaternion MotRotGetLookAtTarget::GetTargetRotation(const Engine::Transform* currentTransform) {
    Engine::Vector3 view = target->Position() - MotionMath::CurrentPosition(currentTransform);
    if (!allowTilt) view.y = 0.0f;
    // A look rotation along nothing is the identity: the camera would snap to the world axes.
    if (MotionMath::Unit(view) == Engine::Vector3(0.0f)) return MotionMath::CurrentRotation(currentTransform);
    return Engine::Quat::LookRotation(view, Engine::Vector3(0, 1, 0));
}

} // namespace Tallowmere::CameraSystem
