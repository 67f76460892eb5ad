#pragma once

#include "framework/CameraSystem/IRotationProvider.h"
#include "framework/Core/TransformSetter/ITransformUser.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Aims at a target's world rotation (a camera that looks where an object looks).
class MotRotGetTarget final : public Engine::Component,
                              public IRotationProvider,
                              public Core::ITransformUser {
public:
    Engine::Ref<Engine::Transform> target;

    Engine::Quaternion GetTargetRotation(const Engine::Transform*) override { return target->Rotation(); }

    void SetTransform(Engine::Transform* t) override { target = t; }
    Engine::Transform* GetTransform() override { return target.Get(); }

    static void Reflect(Engine::TypeBuilder<MotRotGetTarget>& t);
};

} // namespace Tallowmere::CameraSystem
