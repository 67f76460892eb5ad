#include "framework/CameraSystem/Providers/MotRotOffStartOffsetRelativeToTarget.h"

#include "framework/CameraSystem/CamController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

void MotRotOffStartOffsetRelativeToTarget::Reflect(
    Engine::TypeBuilder<MotRotOffStartOffsetRelativeToTarget>& t) {
    t.Field("target", &MotRotOffStartOffsetRelativeToTarget::target);
}

Engine::Quaternion MotRotOffStartOffsetRelativeToTarget::GetRotationOffset(const Engine::Transform*) {
    if (!_offset) {
        Engine::Vector3 cameraForward = CamController::I->transform()->Forward();
        _offset = Engine::Quat::FromToRotation(target->Forward(), cameraForward);
    }
    return *_offset;
}

} // namespace Tallowmere::CameraSystem
