#pragma once

#include "framework/CameraSystem/IRestrictRotation.h"

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Limits the camera's Euler angles axis by axis, with the rule of CamLimitPosition, in degrees. Angles
// are compared as the engine reads them back, each in [0, 360): a pitch of -10 reads as 350, so bounds
// below 0 never apply.
class CamLimitRotationEuler final : public Engine::Component, public IRestrictRotation {
public:
    bool setMinX = false;
    float minX = 0.0f;
    bool setMaxX = false;
    float maxX = 0.0f;
    bool setMinY = false;
    float minY = 0.0f;
    bool setMaxY = false;
    float maxY = 0.0f;
    bool setMinZ = false;
    float minZ = 0.0f;
    bool setMaxZ = false;
    float maxZ = 0.0f;

    Engine::Quaternion ClampRotation(const Engine::Quaternion& rotation) override;

    static void Reflect(Engine::TypeBuilder<CamLimitRotationEuler>& t);
};

} // namespace Tallowmere::CameraSystem
