#pragma once

#include "framework/Player/States.h"

#include "framework/Core/Singleton.h"

#include "engine/core/Object.h"

#include <cstdint>

namespace Tallowmere::Engine {
class Animator;
class SpriteRenderer;
template <class T>
class TypeBuilder;
} // namespace Tallowmere::Engine

namespace Tallowmere::Player {

class PlayerMovement;

// Drives the runner's animator: plays the state of each movement state ("Character" + its name), and each
// physics step tells the animator whether the body moves up or down ("verSpeed") and sideways
// ("horSpeed") faster than `tolerance`. Quiet while the animator has no controller. One of the runner's
// five components, reached through PlayerAnimations::I.
class PlayerAnimations final : public Core::Singleton<PlayerAnimations> {
public:
    // World units per second below which the body counts as still on an axis.
    float tolerance = 0.4f;

    void PlayAnimation(States state);
    // Sets "animSpeed" to `speed` and plays the state with that hash.
    void PlayAnimation(uint32_t animationHash, float speed);

    void Awake() override;
    void FixedUpdate() override;

    static void Reflect(Engine::TypeBuilder<PlayerAnimations>& t);

private:
    bool HasController() const;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<PlayerMovement> _playerMovement;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

} // namespace Tallowmere::Player
