#include "framework/CameraSystem/Providers/MotPosGetCenterOfTargets.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

void MotPosGetCenterOfTargets::Reflect(Engine::TypeBuilder<MotPosGetCenterOfTargets>& t) {
    t.Field("targets", &MotPosGetCenterOfTargets::targets);
}

Engine::Vector3 MotPosGetCenterOfTargets::GetTargetPosition(const Engine::Transform* currentTransform) {
    Engine::Vector3 sum(0.0f);
    int count = 0;
    for (const auto& target : targets) {
        if (!target) continue;
        sum += target->Position();
        ++count;
    }
    // An empty or fully destroyed list would divide by 0, so the present position becomes the aim.
    if (count == 0) return MotionMath::CurrentPosition(currentTransform);
    return sum / static_cast<float>(count);
}

} // namespace Tallowmere::CameraSystem
