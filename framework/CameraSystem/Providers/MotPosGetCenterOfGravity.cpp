#include "framework/CameraSystem/Providers/MotPosGetCenterOfGravity.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

void MotPosGetCenterOfGravity::Target::Reflect(Engine::TypeBuilder<Target>& t) {
    t.Field("targetTransform", &Target::targetTransform);
    t.Field("mass", &Target::mass);
}

void MotPosGetCenterOfGravity::Reflect(Engine::TypeBuilder<MotPosGetCenterOfGravity>& t) {
    t.Field("targets", &MotPosGetCenterOfGravity::targets);
}

Engine::Vector3 MotPosGetCenterOfGravity::GetTargetPosition(const Engine::Transform* currentTransform) {
    Engine::Vector3 weighted(0.0f);
    float totalMass = 0.0f;
    for (const Target& target : targets) {
        // A skipped target stays out of both sums, so the mean holds for the rest: masses 1 and 3
        // at x = 0 and 8 give 24 / 4 = 6.
        if (!target.targetTransform) continue;
        weighted += target.targetTransform->Position() * target.mass;
        totalMass += target.mass;
    }
    if (totalMass == 0.0f) return MotionMath::CurrentPosition(currentTransform);
    return weighted / totalMass;
}

} // namespace Tallowmere::CameraSystem
