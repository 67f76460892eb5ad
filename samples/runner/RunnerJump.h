#pragma once

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Object.h"

#include <cstdint>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Player {
class PlayerMovement;
}

namespace Tallowmere::Samples::Runner {

// The runner's jump, which the kit leaves to the game: a tap (or the space key) while running on the
// ground adds an upward velocity change of jumpSpeed (plus what cancels a fall that has not quite
// landed). The tap that starts a run does not jump, and one
// jump needs one physics step before the next (the ground check runs in the step). On the runner's
// object, beside the kit's components.
class RunnerJump final : public Core::LevelBehaviour {
public:
    // World units per second added upwards.
    float jumpSpeed = 6.0f;

    // Jumps when the run allows it; whether it did.
    bool Jump();
    int Jumps() const { return m_jumps; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnLevelStarted() override;

    static void Reflect(Engine::TypeBuilder<RunnerJump>& t);

private:
    void TouchDown();

    Engine::Ref<Player::PlayerMovement> m_movement;
    bool m_subscribed = false;
    uint64_t m_runStartFrame = 0;
    float m_lastJumpStep = -1.0f;
    int m_jumps = 0;
};

} // namespace Tallowmere::Samples::Runner
