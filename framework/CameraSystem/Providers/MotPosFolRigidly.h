#pragma once

#include "framework/CameraSystem/IFollowPosition.h"

#include "engine/core/Component.h"

namespace Tallowmere::CameraSystem {

// Goes to the desired position in one step.
class MotPosFolRigidly final : public Engine::Component, public IFollowPosition {
public:
    Engine::Vector3 GetFollowPosition(const Engine::Transform*, const Engine::Vector3& desiredPosition,
                                      float) override {
        return desiredPosition;
    }
};

} // namespace Tallowmere::CameraSystem
