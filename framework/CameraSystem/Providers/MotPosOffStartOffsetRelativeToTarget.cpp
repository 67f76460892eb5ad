#include "framework/CameraSystem/Providers/MotPosOffStartOffsetRelativeToTarget.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

void MotPosOffStartOffsetRelativeToTarget::Reflect(
    Engine::TypeBuilder<MotPosOffStartOffsetRelativeToTarget>& t) {
    t.Field("target", &MotPosOffStartOffsetRelativeToTarget::target);
}

Engine::Vector3
MotPosOffStartOffsetRelativeToTarget::GetPositionOffset(const Engine::Transform* currentTransform) {
    if (!_offset) {
        _offset = target->InverseTransformVector(MotionMath::CurrentPosition(currentTransform) -
                                                 target->Position());
    }
    return target->TransformVector(*_offset);
}

} // namespace Tallowmere::CameraSystem
