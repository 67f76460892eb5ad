#pragma once

#include "framework/CameraSystem/IRotationOffsetProvider.h"

#include "engine/core/Component.h"
#include "engine/core/QuaternionMath.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// A constant rotation offset, given as Euler angles in degrees.
class MotRotOff final : public Engine::Component, public IRotationOffsetProvider {
public:
    Engine::Vector3 offset{0.0f};

    Engine::Quaternion GetRotationOffset(const Engine::Transform*) override {
        return Engine::Quat::Euler(offset);
    }

    static void Reflect(Engine::TypeBuilder<MotRotOff>& t);
};

} // namespace Tallowmere::CameraSystem
