#include "framework/CameraSystem/Providers/CamLimitPosition.h"

#include "framework/CameraSystem/Providers/AxisLimit.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::CameraSystem {

void CamLimitPosition::Reflect(Engine::TypeBuilder<CamLimitPosition>& t) {
    t.Field("setMinX", &CamLimitPosition::setMinX);
    t.Field("minX", &CamLimitPosition::minX);
    t.Field("setMaxX", &CamLimitPosition::setMaxX);
    t.Field("maxX", &CamLimitPosition::maxX);
    t.Field("setMinY", &CamLimitPosition::setMinY);
    t.Field("minY", &CamLimitPosition::minY);
    t.Field("setMaxY", &CamLimitPosition::setMaxY);
    t.Field("maxY", &CamLimitPosition::maxY);
    t.Field("setMinZ", &CamLimitPosition::setMinZ);
    t.Field("minZ", &CamLimitPosition::minZ);
    t.Field("setMaxZ", &CamLimitPosition::setMaxZ);
    t.Field("maxZ", &CamLimitPosition::maxZ);
}

Engine::Vector3 CamLimitPosition::ClampPosition(const Engine::Vector3& position) {
    return Engine::Vector3(AxisLimit::Apply(position.x, setMinX, minX, setMaxX, maxX),
                           AxisLimit::Apply(position.y, setMinY, minY, setMaxY, maxY),
                           AxisLimit::Apply(position.z, setMinZ, minZ, setMaxZ, maxZ));
}

} // namespace Tallowmere::CameraSystem
