#pragma once

#include "framework/CameraSystem/IPositionOffsetProvider.h"

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// A constant world-space offset added to the aimed position.
class MotPosOff final : public Engine::Component, public IPositionOffsetProvider {
public:
    Engine::Vector3 offset{0.0f};

    Engine::Vector3 GetPositionOffset(const Engine::Transform*) override { return offset; }

    static void Reflect(Engine::TypeBuilder<MotPosOff>& t);
};

} // namespace Tallowmere::CameraSystem
