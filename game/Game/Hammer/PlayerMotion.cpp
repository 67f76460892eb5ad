#include "game/Game/Hammer/PlayerMotion.h"

#include "game/Game/Hammer/Player.h"

#include "framework/Core/BetterWaitForSeconds.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tallowmere::Game {

void PlayerMotion::Reflect(Engine::TypeBuilder<PlayerMotion>& t) {
    t.Field("_motionTime", &PlayerMotion::_motionTime);
    t.Field("_motionAnimationIdentifier", &PlayerMotion::_motionAnimationIdentifier);
    t.Field("_canThrowHammer", &PlayerMotion::_canThrowHammer);
    t.Field("MotionConditions", &PlayerMotion::MotionConditions);
    t.Field("MotionPlayed", &PlayerMotion::MotionPlayed);
    t.Method("TryPlay", &PlayerMotion::TryPlay);
}

Player* PlayerMotion::GetPlayer() const {
    return _player.Get();
}

void PlayerMotion::OnLevelInitialized() {
    LevelBehaviour::OnLevelInitialized();
    Engine::GameObject* playerObject = Engine::GameObject::FindWithTag("Player");
    _player = playerObject ? playerObject->GetComponent<Player>() : nullptr;
    _playerAnimator = playerObject ? playerObject->GetComponent<Engine::Animator>() : nullptr;
}

bool PlayerMotion::AllConditionsMet() {
    return Condition::AllHold(MotionConditions, m_missing, *this, "condition in MotionConditions",
                              "the motion never plays");
}

void PlayerMotion::TryPlay() {
    if (MotionPlayed || !AllConditionsMet()) return;
    MotionPlayed = true;
    StartSequence(Motion());
}

Engine::Sequence PlayerMotion::Motion() {
    co_await Core::BetterWaitForSeconds::Wait(kMotionDelay);
    if (!_player) m_missing.Report(*this, "player", "throwing is not locked");
    if (!_canThrowHammer && _player) _player->CanThrowHammer = false;
    Engine::Time::SetTimeScale(1.0f);
    if (_playerAnimator) {
        _playerAnimator->Play(_motionAnimationIdentifier);
    } else {
        m_missing.Report(*this, "player animator", "no animation is played");
    }
    Engine::Log::Info("play motion", this);
    co_await Core::BetterWaitForSeconds::Wait(_motionTime);
    if (_player) _player->CanThrowHammer = true;
}

} // namespace Tallowmere::Game
