#pragma once

#include "framework/CameraSystem/IRotationProvider.h"
#include "framework/Core/TransformSetter/ITransformUser.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Aims the moved transform's forward axis at a target, with world up as up. Without tilt the view
// stays level (the height difference is ignored). With nothing to look along (the target at the
// present position, or straight above or below it without tilt) the present rotation is kept.
class MotRotGetLookAtTarget final : public Engine::Component,
                                    public IRotationProvider,
                                    public Core::ITransformUser {
public:
    Engine::Ref<Engine::Transform> target;
    bool allowTilt = false;

    Engine::Quaternion GetTargetRotation(const Engine::Transform* currentTransform) override;

    void SetTransform(Engine::Transform* t) override { target = t; }
    Engine::Transform* GetTransform() override { return target.Get(); }

    static void Reflect(Engine::TypeBuilder<MotRotGetLookAtTarget>& t);
};

} // namespace Tallowmere::CameraSystem
