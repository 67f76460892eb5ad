#include "framework/CameraSystem/Providers/MotPosOffRelativeToTarget.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

void MotPosOffRelativeToTarget::Reflect(Engine::TypeBuilder<MotPosOffRelativeToTarget>& t) {
    t.Field("target", &MotPosOffRelativeToTarget::target);
    t.Field("offset", &MotPosOffRelativeToTarget::offset);
}

Engine::Vector3 MotPosOffRelativeToTarget::GetPositionOffset(const Engine::Transform*) {
    return target->TransformVector(offset);
}

} // namespace Tallowmere::CameraSystem
