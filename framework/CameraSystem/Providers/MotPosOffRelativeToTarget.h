#pragma once

#include "framework/CameraSystem/IPositionOffsetProvider.h"
#include "framework/Core/TransformSetter/ITransformUser.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// An offset given in a target's own axes (behind and above the player, say), so it turns and scales
// with the target.
class MotPosOffRelativeToTarget final : public Engine::Component,
                                        public IPositionOffsetProvider,
                                        public Core::ITransformUser {
public:
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 offset{0.0f};

    Engine::Vector3 GetPositionOffset(const Engine::Transform* currentTransform) override;

    void SetTransform(Engine::Transform* t) override { target = t; }
    Engine::Transform* GetTransform() override { return target.Get(); }

    static void Reflect(Engine::TypeBuilder<MotPosOffRelativeToTarget>& t);
};

} // namespace Tallowmere::CameraSystem
