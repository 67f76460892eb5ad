#pragma once

#include "framework/CameraSystem/IRotationProvider.h"

#include "engine/core/Component.h"
#include "engine/core/QuaternionMath.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Aims at a fixed rotation, given as Euler angles in degrees.
class MotRotGetStatic final : public Engine::Component, public IRotationProvider {
public:
    Engine::Vector3 rotation{0.0f};

    Engine::Quaternion GetTargetRotation(const Engine::Transform*) override {
        return Engine::Quat::Euler(rotation);
    }

    static void Reflect(Engine::TypeBuilder<MotRotGetStatic>& t);
};

} // namespace Tallowmere::CameraSystem
