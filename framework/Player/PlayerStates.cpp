#include "framework/Player/PlayerStates.h"

#include "framework/Player/PlayerAnimations.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Player {

void PlayerStates::Reflect(Engine::TypeBuilder<PlayerStates>& t) {
    t.Field("_isMovableState", &PlayerStates::_isMovableState);
    t.Field("_isVulnerable", &PlayerStates::_isVulnerable);
}

void PlayerStates::Awake() {
    Singleton::Awake();
    _playerAnimations = GetComponent<PlayerAnimations>();
}

void PlayerStates::SetCurrentState(States state) {
    if (state == m_currentState) return;
    m_currentState = state;
    if (_playerAnimations) _playerAnimations->PlayAnimation(state);
}

} // namespace Tallowmere::Player
