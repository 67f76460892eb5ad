#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
class Collision;
template <class T>
class TypeBuilder;
} // namespace Tallowmere::Engine

namespace Tallowmere::Player {
class PlayerMovement;
}

namespace Tallowmere::Samples::Runner {

// Loses the run for the runner it sits on: touching an obstacle (a RunnerObstacle on the collider or
// above it) is a crash, which stops the runner; dropping below fallHeight is a fall. Only a run that
// is under way can be lost; the game manager decides once.
class RunnerOutcome final : public Engine::Component {
public:
    // World height below which the runner has fallen off the track.
    float fallHeight = -3.0f;

    bool Crashed() const { return m_crashed; }
    bool Fell() const { return m_fell; }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    static void Reflect(Engine::TypeBuilder<RunnerOutcome>& t);

private:
    void Hit(const Engine::Collision& collision);
    bool Lose(const char* why);

    Engine::Ref<Player::PlayerMovement> m_movement;
    bool m_crashed = false;
    bool m_fell = false;
};

} // namespace Tallowmere::Samples::Runner
