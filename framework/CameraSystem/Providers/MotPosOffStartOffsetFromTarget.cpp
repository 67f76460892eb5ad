#include "framework/CameraSystem/Providers/MotPosOffStartOffsetFromTarget.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

void MotPosOffStartOffsetFromTarget::Reflect(Engine::TypeBuilder<MotPosOffStartOffsetFromTarget>& t) {
    t.Field("offsetObject", &MotPosOffStartOffsetFromTarget::offsetObject);
}

Engine::Vector3 MotPosOffStartOffsetFromTarget::GetPositionOffset(const Engine::Transform* currentTransform) {
    if (!_offset) _offset = MotionMath::CurrentPosition(currentTransform) - offsetObject->Position();
    return *_offset;
}

} // namespace Tallowmere::CameraSystem
