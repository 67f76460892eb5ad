#include "game/Game/Hammer/Player.h"

#include "game/Game/Common/PointerOverUI.h"
#include "game/Game/Enemies/BossScript.h"
#include "game/Game/Enemies/Enemy.h"
#include "game/Game/Enemies/LossCause.h"
#include "game/Game/Flow/GameManager.h"
#include "game/Game/Flow/LevelScope.h"
#include "game/Game/Hammer/Hammer.h"
#include "game/Game/Hammer/HammerThrower.h"
#include "game/Game/Hammer/TargetIndicatorController.h"

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/InputManager.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Haptics.h"

namespace Tallowmere::Game {

void Player::Reflect(Engine::TypeBuilder<Player>& t) {
    t.Field("hammerThrowers", &Player::hammerThrowers);
    t.Field("_slowMoTimeScale", &Player::_slowMoTimeScale);
    t.Field("_eyeTransform", &Player::_eyeTransform);
    t.Field("_feetTransform", &Player::_feetTransform);
    t.Field("CanThrowHammer", &Player::CanThrowHammer);
    t.Field("_hitTrigger", &Player::_hitTrigger);
    t.Method("SelectHammer", &Player::SelectHammer);
    t.Method("AimHammerThrower", &Player::AimHammerThrower);
    t.Method("ThrowHammer", &Player::ThrowHammer);
}

Engine::Vector3 Player::AimPoint() {
    Engine::Vector2 point = TargetIndicatorController::GetOffsetTouchPos();
    return Engine::Vector3(point.x, point.y, 0.0f);
}

HammerThrower* Player::SelectedThrower() const {
    return selectedThrower.Get();
}

void Player::Awake() {
    LevelBehaviour::Awake();
    if (Core::InputManager* input = Core::InputManager::I.Get()) {
        input->OnTouchDown.Add(this, &Player::TouchDown);
        input->OnTouchSet.Add(this, &Player::TouchSet);
        input->OnTouchUp.Add(this, &Player::TouchUp);
        m_subscribed = true;
    } else {
        m_missing.Report(*this, "input manager to listen to", "touches do nothing");
    }
    for (const auto& thrower : hammerThrowers)
        if (thrower) thrower->HammerCaught.Add(this, &Player::ThrowerCaughtHammer);
}

void Player::OnDestroy() {
    if (m_subscribed) {
        if (Core::InputManager* input = Core::InputManager::I.Get()) {
            input->OnTouchDown.Remove(this, &Player::TouchDown);
            input->OnTouchSet.Remove(this, &Player::TouchSet);
            input->OnTouchUp.Remove(this, &Player::TouchUp);
        }
    }
    LevelBehaviour::OnDestroy();
}

void Player::FixedUpdate() {
    Core::PlayerPose::Position = transform()->Position();
}

void Player::Update() {
    Core::PlayerPose::Rotation = transform()->Rotation();
    if (_eyeTransform) {
        Core::PlayerPose::EyePosition = _eyeTransform->Position();
        Core::PlayerPose::EyeRotation = _eyeTransform->Rotation();
    } else {
        m_missing.Report(*this, "eye transform", "the eye pose is not published");
    }
    if (_feetTransform) {
        Core::PlayerPose::FeetPosition = _feetTransform->Position();
        Core::PlayerPose::FeetRotation = _feetTransform->Rotation();
    } else {
        m_missing.Report(*this, "feet transform", "the feet pose is not published");
    }
}

void Player::TouchDown() {
    _isPressed = true;
    if (LevelScope::IsInRun() && !PointerOverUI::Now()) SelectHammer();
}

void Player::TouchSet() {
    if (LevelScope::IsInRun() && !PointerOverUI::Now() && _hammerIsSelected) AimHammerThrower();
}

void Player::TouchUp() {
    _isPressed = false;
    if (!LevelScope::IsInRun()) return;
    if (!PointerOverUI::Now()) {
        ThrowHammer();
        return;
    }
    // A release over a button throws nothing and keeps the selection, but the gesture is over: slow
    // motion only lasts while a follow-up shot is being aimed, so it must not outlive the finger.
    Engine::Time::SetTimeScale(1.0f);
}

void Player::SelectHammer() {
    // Chosen afresh: a selection kept from a release over a button may have been thrown by other code.
    Deselect();
    bool hammerInFlight = false;
    for (const auto& thrower : hammerThrowers) {
        if (!thrower) continue;
        if (thrower->HasThrown()) {
            hammerInFlight = true;
        } else {
            // The last free thrower in array order wins.
            selectedThrower = thrower;
            _hammerIsSelected = true;
        }
    }
    if (_hammerIsSelected && selectedThrower) {
        selectedThrower->StartTargeting(AimPoint());
        HammerAimed.Raise();
        if (hammerInFlight) Engine::Time::SetTimeScale(_slowMoTimeScale);
        return;
    }
    // Every hammer is out: they all come back at once.
    for (const auto& thrower : hammerThrowers)
        if (thrower) thrower->BruteRetrieve();
}

void Player::AimHammerThrower() {
    if (!selectedThrower) {
        Deselect();
        return;
    }
    if (CanThrowHammer) {
        selectedThrower->SetTargetDirection(AimPoint());
        return;
    }
    // Throwing is locked: the gesture loses its thrower and the release throws nothing.
    selectedThrower->StartTargeting(AimPoint());
    Deselect();
}

void Player::ThrowHammer() {
    if (_hammerIsSelected && selectedThrower) {
        HammerThrower* thrower = selectedThrower.Get();
        thrower->Throw();
        Hammer* hammer = thrower->HammerScript();
        HammerThrown.Raise(hammer ? hammer->gameObject() : nullptr);
        OnAnyHammerThrown.Raise();
        Deselect();
    }
    Engine::Time::SetTimeScale(1.0f);
}

void Player::Deselect() {
    selectedThrower = nullptr;
    _hammerIsSelected = false;
}

void Player::ThrowerCaughtHammer() {
    // A finger still down aims the hammer that just came back, but only while the run goes on: after the
    // decision a re-selection would slow time again and freeze the level's last moments.
    if (!_hammerIsSelected && _isPressed && LevelScope::IsInRun() && !PointerOverUI::Now()) SelectHammer();
    HammerCaught.Raise();
}

void Player::OnTriggerEnter(Engine::Collider* other) {
    if (!other || !other->CompareTag("Enemy")) return;
    // A decided level is not decided again; nothing is felt either.
    if (!LevelScope::IsInRun()) return;
    Engine::Haptics::Play(Engine::HapticKind::SoftImpact);
    if (Core::GameManagerBase::I) Core::GameManagerBase::I->FinishLevel(false);
    // Only a blow that decided the level is shown as one (not one the debug invincibility shrugged off).
    GameManager* game = GameManager::Current();
    if (game && game->GameState() == GameStates::RunEnding && !game->DecidedSuccess()) Struck(other);
}

void Player::Struck(Engine::Collider* attacker) {
    if (auto* enemy = attacker->GetComponentInParent<Enemy>()) enemy->Strike();
    if (auto* boss = attacker->GetComponentInParent<BossScript>()) boss->Strike();
    if (auto* animator = GetComponent<Engine::Animator>(); animator && !_hitTrigger.empty())
        animator->SetTrigger(_hitTrigger);
    const std::string cause = LossCause::For(attacker, kDefaultLossCause);
    Engine::Log::Info("Player struck: " + cause, this);
    OnStruck.Raise(cause);
}

void Player::OnBeforeLevelFinished() {
    LevelBehaviour::OnBeforeLevelFinished();
    Engine::Time::SetTimeScale(1.0f);
    // Input is switched off now, so the release of a finger held at this moment never comes.
    _isPressed = false;
}

} // namespace Tallowmere::Game
