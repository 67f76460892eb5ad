/*
 * Measures the world-space difference on the first call and returns that same value afterwards, so
 * offsetObject is read only while _offset is empty.
 */
#include "framework/CameraSystem/Providers/MotPosOffStartOffsetFromTarget.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

Engine::Vector3 MotPosOffStartOffsetFromTarget::GetPositionOffset(const Engine::Transform* currentTransform) {
    if (!_offset) _offset = MotionMath::CurrentPosition(currentTransform) - offsetObject->Position();
    return *_offset;
}

} // namespace Tallowmere::CameraSystem
