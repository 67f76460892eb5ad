#pragma once

#include "framework/Player/States.h"

#include "framework/Core/Singleton.h"

#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Player {

class PlayerAnimations;

// The runner's movement state and two switches other systems read. Changing the state plays its
// animation (through the PlayerAnimations on the same object); setting the state it already has does
// nothing. One of the five components of the runner's object, reached through PlayerStates::I.
class PlayerStates final : public Core::Singleton<PlayerStates> {
public:
    States CurrentState() const { return m_currentState; }
    void SetCurrentState(States state);

    // Switches for other systems: whether the runner may be moved now, and whether it can be hurt.
    bool _isMovableState = true;
    bool _isVulnerable = true;

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<PlayerStates>& t);

private:
    Engine::Ref<PlayerAnimations> _playerAnimations;
    States m_currentState = States::Idle;
};

} // namespace Tallowmere::Player
