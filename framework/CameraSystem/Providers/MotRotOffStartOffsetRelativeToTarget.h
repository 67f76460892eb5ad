#pragma once

#include "framework/CameraSystem/IRotationOffsetProvider.h"
#include "framework/Core/TransformSetter/ITransformUser.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <optional>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Keeps, from the first time it is asked, the turn between a target's forward axis and the camera
// controller's forward axis, so a camera placed by hand keeps its angle to the target. Taken once; a new
// target handed in later does not retake it.
class MotRotOffStartOffsetRelativeToTarget final : public Engine::Component,
                                                   public IRotationOffsetProvider,
                                                   public Core::ITransformUser {
public:
    Engine::Ref<Engine::Transform> target;
    std::optional<Engine::Quaternion> _offset;

    Engine::Quaternion GetRotationOffset(const Engine::Transform* currentTransform) override;

    void SetTransform(Engine::Transform* t) override { target = t; }
    Engine::Transform* GetTransform() override { return target.Get(); }

    static void Reflect(Engine::TypeBuilder<MotRotOffStartOffsetRelativeToTarget>& t);
};

} // namespace Tallowmere::CameraSystem
