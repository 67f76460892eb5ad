#pragma once

#include "framework/CameraSystem/IPositionProvider.h"
#include "framework/Core/PlayerPose.h"

#include "engine/core/Component.h"

namespace Tallowmere::CameraSystem {

// Aims at the player's eye, as the player publishes it every frame.
class MotPosGetPlayer final : public Engine::Component, public IPositionProvider {
public:
    Engine::Vector3 GetTargetPosition(const Engine::Transform*) override {
        return Core::PlayerPose::EyePosition;
    }
};

} // namespace Tallowmere::CameraSystem
