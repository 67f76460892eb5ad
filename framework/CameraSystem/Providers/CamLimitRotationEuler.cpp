#include "framework/CameraSystem/Providers/CamLimitRotationEuler.h"

#include "framework/CameraSystem/Providers/AxisLimit.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/QuaternionMath.h"

namespace Tallowmere::CameraSystem {

void CamLimitRotationEuler::Reflect(Engine::TypeBuilder<CamLimitRotationEuler>& t) {
    t.Field("setMinX", &CamLimitRotationEuler::setMinX);
    t.Field("minX", &CamLimitRotationEuler::minX);
    t.Field("setMaxX", &CamLimitRotationEuler::setMaxX);
    t.Field("maxX", &CamLimitRotationEuler::maxX);
    t.Field("setMinY", &CamLimitRotationEuler::setMinY);
    t.Field("minY", &CamLimitRotationEuler::minY);
    t.Field("setMaxY", &CamLimitRotationEuler::setMaxY);
    t.Field("maxY", &CamLimitRotationEuler::maxY);
    t.Field("setMinZ", &CamLimitRotationEuler::setMinZ);
    t.Field("minZ", &CamLimitRotationEuler::minZ);
    t.Field("setMaxZ", &CamLimitRotationEuler::setMaxZ);
    t.Field("maxZ", &CamLimitRotationEuler::maxZ);
}

Engine::Quaternion CamLimitRotationEuler::ClampRotation(const Engine::Quaternion& rotation) {
    Engine::Vector3 euler = Engine::Quat::ToEuler(rotation);
    // The rotation is rebuilt even when no limit applies, so its components may differ slightly
    // from the input's.
    return Engine::Quat::Euler(AxisLimit::Apply(euler.x, setMinX, minX, setMaxX, maxX),
                               AxisLimit::Apply(euler.y, setMinY, minY, setMaxY, maxY),
                               AxisLimit::Apply(euler.z, setMinZ, minZ, setMaxZ, maxZ));
}

} // namespace Tallowmere::CameraSystem
