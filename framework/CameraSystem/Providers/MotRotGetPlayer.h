#pragma once

#include "framework/CameraSystem/IRotationProvider.h"
#include "framework/Core/PlayerPose.h"

#include "engine/core/Component.h"

namespace Tallowmere::CameraSystem {

// Aims at the player's eye rotation, as the player publishes it every frame.
class MotRotGetPlayer final : public Engine::Component, public IRotationProvider {
public:
    Engine::Quaternion GetTargetRotation(const Engine::Transform*) override {
        return Core::PlayerPose::EyeRotation;
    }
};

} // namespace Tallowmere::CameraSystem
