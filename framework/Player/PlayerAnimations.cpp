#include "framework/Player/PlayerAnimations.h"

#include "framework/Player/PlayerAnimationHashes.h"
#include "framework/Player/PlayerMovement.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <string>

namespace Tallowmere::Player {

void PlayerAnimations::Reflect(Engine::TypeBuilder<PlayerAnimations>& t) {
    t.Field("tolerance", &PlayerAnimations::tolerance);
}

void PlayerAnimations::Awake() {
    Singleton::Awake();
    _animator = GetComponent<Engine::Animator>();
    _playerMovement = GetComponent<PlayerMovement>();
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

bool PlayerAnimations::HasController() const {
    return _animator && _animator->HasController();
}

void PlayerAnimations::PlayAnimation(States state) {
    if (!HasController()) return;
    _animator->Play(std::string("Character") + StateName(state));
}

void PlayerAnimations::PlayAnimation(uint32_t animationHash, float speed) {
    if (!HasController()) return;
    _animator->SetFloat(PlayerAnimationHashes::AnimSpeed(), speed);
    _animator->Play(animationHash);
}

void PlayerAnimations::FixedUpdate() {
    if (!HasController() || !_playerMovement || !_playerMovement->_rb) return;
    const Engine::Vector3 velocity = _playerMovement->_rb->Velocity();
    _animator->SetBool(PlayerAnimationHashes::VerSpeed(), std::abs(velocity.y) > tolerance);
    _animator->SetBool(PlayerAnimationHashes::HorSpeed(), std::abs(velocity.x) > tolerance);
}

} // namespace Tallowmere::Player
