#pragma once

#include "framework/CameraSystem/IRestrictPosition.h"

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Keeps the camera inside a box whose sides are set one by one: each axis has an optional minimum and
// an optional maximum. The maximum is applied after the minimum, so it wins where they cross.
class CamLimitPosition final : public Engine::Component, public IRestrictPosition {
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

    Engine::Vector3 ClampPosition(const Engine::Vector3& position) override;

    static void Reflect(Engine::TypeBuilder<CamLimitPosition>& t);
};

} // namespace Tallowmere::CameraSystem
