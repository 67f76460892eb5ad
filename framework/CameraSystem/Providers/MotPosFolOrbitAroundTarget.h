#pragma once

#include "framework/CameraSystem/IFollowPosition.h"
#include "framework/Core/TransformSetter/ITransformUser.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Circles a target: keeps the moved transform's present angle around it, turns on by degreesPerSecond
// and holds it at `radius` in the plane normal to normalVector. The desired position is ignored.
class MotPosFolOrbitAroundTarget final : public Engine::Component,
                                         public IFollowPosition,
                                         public Core::ITransformUser {
public:
    Engine::Ref<Engine::Transform> target;
    float radius = 0.0f;
    // The orbit's axis. One with x and y both 0 gets y = 0.001, so the circle's zero direction
    // (normal x world forward) exists.
    Engine::Vector3 normalVector{0.0f, 1.0f, 0.0f};
    float degreesPerSecond = 30.0f;
    // The last angle computed, in degrees from the circle's zero direction.
    float _rotation = 0.0f;

    Engine::Vector3 GetFollowPosition(const Engine::Transform* currentTransform,
                                      const Engine::Vector3& desiredPosition, float deltaTime) override;

    void SetTransform(Engine::Transform* t) override { target = t; }
    Engine::Transform* GetTransform() override { return target.Get(); }

    static void Reflect(Engine::TypeBuilder<MotPosFolOrbitAroundTarget>& t);
};

} // namespace Tallowmere::CameraSystem
