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

// Keeps the world-space offset the moved transform had from an object when first asked, so a rig placed
// by hand in the scene keeps its framing. The offset is taken once and held; a new object handed in
// later does not retake it.
class MotPosOffStartOffsetFromTarget final : public Engine::Component,
                                             public IPositionOffsetProvider,
                                             public Core::ITransformUser {
public:
    Engine::Ref<Engine::Transform> offsetObject;
    std::optional<Engine::Vector3> _offset;

    Engine::Vector3 GetPositionOffset(const Engine::Transform* currentTransform) override;

    void SetTransform(Engine::Transform* t) override { offsetObject = t; }
    Engine::Transform* GetTransform() override { return offsetObject.Get(); }

    static void Reflect(Engine::TypeBuilder<MotPosOffStartOffsetFromTarget>& t);
};

} // namespace Tallowmere::CameraSystem
