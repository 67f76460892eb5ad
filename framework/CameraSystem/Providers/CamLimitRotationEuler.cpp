/*
 * Splits a rotation into Euler angles, clamps each on its own and builds a new rotation from them.
 */
#include "framework/CameraSystem/Providers/CamLimitRotationEuler.h"

#include "framework/CameraSystem/Providers/AxisLimit.h"

#include "engine/core/QuaternionMath.h"

namespace Tallowmere::CameraSystem {

Engine::Quaternion CamLimitRotationEuler::ClampRotation(const Engine::Quaternion& rotation) {
    Engine::Vector3 euler = Engine::Quat::ToEuler(rotation);
    // The rotation is rebuilt even when no limit applies, so its components may differ slightly
    // from the input's.
    return Engine::Quat::Euler(AxisLimit::Apply(euler.x, setMinX, minX, setMaxX, maxX),
                               AxisLimit::Apply(euler.y, setMinY, minY, setMaxY, maxY),
                               AxisLimit::Apply(euler.z, setMinZ, minZ, setMaxZ, maxZ));
}

} // namespace Tallowmere::CameraSystem
