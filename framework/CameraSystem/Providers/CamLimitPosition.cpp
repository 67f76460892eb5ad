/*
 * Clamps x, y and z independently of each other: with just a maximum of 10 set on x, (12, 5, 3)
 * becomes (10, 5, 3).
 */
#include "framework/CameraSystem/Providers/CamLimitPosition.h"

#include "framework/CameraSystem/Providers/AxisLimit.h"

namespace Tallowmere::CameraSystem {

Engine::Vector3 CamLimitPosition::ClampPosition(const Engine::Vector3& position) {
    return Engine::Vector3(AxisLimit::Apply(position.x, setMinX, minX, setMaxX, maxX),
                           AxisLimit::Apply(position.y, setMinY, minY, setMaxY, maxY),
                           AxisLimit::Apply(position.z, setMinZ, minZ, setMaxZ, maxZ));
}

} // namespace Tallowmere::CameraSystem
