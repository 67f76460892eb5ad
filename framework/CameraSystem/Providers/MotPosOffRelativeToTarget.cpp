/*
 * Converts the stored offset through the target's present transform at every call, so nothing is
 * cached.
 */
#include "framework/CameraSystem/Providers/MotPosOffRelativeToTarget.h"

#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

Engine::Vector3 MotPosOffRelativeToTarget::GetPositionOffset(const Engine::Transform*) {
    return target->TransformVector(offset);
}

} // namespace Tallowmere::CameraSystem
