#include "framework/CameraSystem/Providers/CamLimitDistanceFromTarget.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace Tallowmere::CameraSystem {

void CamLimitDistanceFromTarget::Reflect(Engine::TypeBuilder<CamLimitDistanceFromTarget>& t) {
    t.Field("targetObject", &CamLimitDistanceFromTarget::targetObject);
    t.Field("maxRadius", &CamLimitDistanceFromTarget::maxRadius);
}

Engine::Vector3 CamLimitDistanceFromTarget::ClampPosition(const Engine::Vector3& position) {
    Engine::Vector3 center = targetObject->Position();
    Engine::Vector3 offset = position - center;
    // Comparing squares spares a square root: with maxRadius 5, an offset of (6, 0, 8) gives 100 >
    // 25 and becomes (3, 0, 4).
    if (Engine::Vec::SqrMagnitude(offset) > maxRadius * maxRadius)
        return center + MotionMath::Unit(offset) * maxRadius;
    return position;
}

} // namespace Tallowmere::CameraSystem
