#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Rigidbody;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// The mover of an enemy or a boss: each physics step it turns to face the player and, while its owner
// has it running, gives its rigid body a velocity of `speed` towards the player's feet (zero otherwise).
// It keeps turning after death, with zero velocity, until the enemy is removed. On the enemy's root.
class WalkTowardsPlayer final : public Core::LevelBehaviour {
public:
    // World units per second.
    float speed = 3.0f;
    // Face the player's eye; otherwise face the player's position at the mover's own height, so that the
    // body stays upright.
    bool walkTowardsHead = false;
    // Set by the enemy or boss.
    bool isRunning = false;
    // The body on the mover's own object, taken at creation.
    Engine::Ref<Engine::Rigidbody> _rb;

    void Awake() override;
    void FixedUpdate() override;

    static void Reflect(Engine::TypeBuilder<WalkTowardsPlayer>& t);

private:
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
