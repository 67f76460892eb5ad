#pragma once

#include "framework/CameraSystem/IPositionProvider.h"
#include "framework/CameraSystem/IRotationOffsetProvider.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// A rotation offset fixed when the component starts: the look rotation from this object toward where
// the position provider on this object aims. Without a provider the offset stays the identity (with a
// warning).
class MotRotOffRelativeToTarget final : public Engine::Component, public IRotationOffsetProvider {
public:
    Engine::Ref<IPositionProvider> _positionProvider;
    Engine::Quaternion _offset{1.0f, 0.0f, 0.0f, 0.0f};

    void Start() override;
    Engine::Quaternion GetRotationOffset(const Engine::Transform*) override { return _offset; }

    static void Reflect(Engine::TypeBuilder<MotRotOffRelativeToTarget>& t);
};

} // namespace Tallowmere::CameraSystem
