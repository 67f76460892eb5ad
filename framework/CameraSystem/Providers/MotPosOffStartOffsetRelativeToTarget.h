#pragma once

#include "framework/CameraSystem/IPositionOffsetProvider.h"
#include "framework/Core/TransformSetter/ITransformUser.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <optional>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Keeps the offset the moved transform had from a target when first asked, held in the target's own
// axes: the framing turns and scales with the target afterwards. Taken once; a new target handed in
// later does not retake it.
class MotPosOffStartOffsetRelativeToTarget final : public Engine::Component,
                                                   public IPositionOffsetProvider,
                                                   public Core::ITransformUser {
public:
    Engine::Ref<Engine::Transform> target;
    // In the target's local axes.
    std::optional<Engine::Vector3> _offset;

    Engine::Vector3 GetPositionOffset(const Engine::Transform* currentTransform) override;

    void SetTransform(Engine::Transform* t) override { target = t; }
    Engine::Transform* GetTransform() override { return target.Get(); }

    static void Reflect(Engine::TypeBuilder<MotPosOffStartOffsetRelativeToTarget>& t);
};

} // namespace Tallowmere::CameraSystem
