#pragma once

#include "framework/CameraSystem/IRestrictPosition.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Keeps the camera within maxRadius of a target, pulling it back onto the sphere when it strays.
class CamLimitDistanceFromTarget final : public Engine::Component, public IRestrictPosition {
public:
    Engine::Ref<Engine::Transform> targetObject;
    float maxRadius = 0.0f;

    Engine::Vector3 ClampPosition(const Engine::Vector3& position) override;

    static void Reflect(Engine::TypeBuilder<CamLimitDistanceFromTarget>& t);
};

} // namespace Tallowmere::CameraSystem
