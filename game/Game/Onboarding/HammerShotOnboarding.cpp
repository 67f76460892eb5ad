#include "game/Game/Onboarding/HammerShotOnboarding.h"

#include "game/Game/Hammer/Hammer.h"
#include "game/Game/Hammer/HammerThrower.h"
#include "game/Game/Hammer/Player.h"
#include "game/Game/Onboarding/ObjectTracker.h"
#include "game/Game/Onboarding/ToggleOnboardingObject.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tallowmere::Game {

void HammerShotOnboarding::Reflect(Engine::TypeBuilder<HammerShotOnboarding>& t) {
    t.Field("TargetPlayer", &HammerShotOnboarding::TargetPlayer);
    t.Field("_toggleUI", &HammerShotOnboarding::_toggleUI);
    t.Field("_arrow", &HammerShotOnboarding::_arrow);
    t.Field("TimeBeforePrompt", &HammerShotOnboarding::TimeBeforePrompt);
    t.Field("_hammersCount", &HammerShotOnboarding::_hammersCount);
    t.Method("CompleteTutorial", &HammerShotOnboarding::CompleteTutorial);
    t.Method("OnHammerThrown", &HammerShotOnboarding::OnHammerThrown);
    t.Method("OnHammerCaught", &HammerShotOnboarding::OnHammerCaught);
}

void HammerShotOnboarding::Awake() {
    LevelBehaviour::Awake();
    Hammer::ExplosionPrompted.Add(this, &HammerShotOnboarding::CompleteTutorial);
    if (Player* player = TargetPlayer.Get()) {
        player->HammerThrown.Add(this, &HammerShotOnboarding::OnHammerThrown);
        player->HammerCaught.Add(this, &HammerShotOnboarding::OnHammerCaught);
        m_subscribedPlayer = player;
    } else {
        m_missing.Report(*this, "TargetPlayer", "no hammer is counted and no prompt shown");
    }
}

void HammerShotOnboarding::OnDestroy() {
    Hammer::ExplosionPrompted.Remove(this, &HammerShotOnboarding::CompleteTutorial);
    if (Player* player = m_subscribedPlayer.Get()) {
        player->HammerThrown.Remove(this, &HammerShotOnboarding::OnHammerThrown);
        player->HammerCaught.Remove(this, &HammerShotOnboarding::OnHammerCaught);
    }
    LevelBehaviour::OnDestroy();
}

void HammerShotOnboarding::OnHammerThrown(Engine::GameObject* hammer) {
    _targetHammer = hammer;
    _hammersCount -= 1;
    if (_hammersCount < 0) Engine::Log::Error("Hammer count underflow during onboarding!", this);
}

void HammerShotOnboarding::OnHammerCaught() {
    _hammersCount += 1;
    if (_hammersCount > 2) Engine::Log::Error("Hammer count overflow during onboarding!", this);
}

void HammerShotOnboarding::Update() {
    if (_tutorialComplete) return;
    if (_hammersCount == 1) {
        _timer += Engine::Time::DeltaTime();
    } else {
        _timer = 0.0f;
        if (_tutorialActive) HidePrompt();
    }
    // Only with one hammer out: with a TimeBeforePrompt of 0 the prompt would otherwise flicker on every
    // frame with both hammers in hand.
    if (_hammersCount == 1 && _timer >= TimeBeforePrompt && !_tutorialActive) ShowPrompt();
}

void HammerShotOnboarding::OnBeforeLevelFinished() {
    LevelBehaviour::OnBeforeLevelFinished();
    CompleteTutorial();
}

void HammerShotOnboarding::CompleteTutorial() {
    if (_tutorialComplete) return;
    _tutorialComplete = true;
    HidePrompt();
}

Engine::GameObject* HammerShotOnboarding::HammerInFlight() const {
    // A hammer is in flight from its throw to its catch, which is what its thrower's HasThrown says. The
    // hammer thrown last may already be back in its hand while the other one is still out.
    Engine::GameObject* anyOut = nullptr;
    if (const Player* player = TargetPlayer.Get()) {
        for (const auto& thrower : player->hammerThrowers) {
            if (!thrower || !thrower->HasThrown()) continue;
            const Hammer* hammer = thrower->HammerScript();
            if (!hammer) continue;
            if (hammer->gameObject() == _targetHammer.Get()) return hammer->gameObject();
            if (!anyOut) anyOut = hammer->gameObject();
        }
        return anyOut;
    }
    // Without a player to ask, the hammer itself tells whether it is out of its hand.
    const Hammer* last = _targetHammer ? _targetHammer->GetComponent<Hammer>() : nullptr;
    return last && last->IsOutOfHand() ? _targetHammer.Get() : nullptr;
}

void HammerShotOnboarding::ShowPrompt() {
    _tutorialActive = true;
    Engine::Time::SetTimeScale(kPromptTimeScale);
    if (_arrow) _arrow->TargetObject = HammerInFlight();
    if (_toggleUI) {
        _toggleUI->EnableOnboarding();
    } else {
        m_missing.Report(*this, "_toggleUI", "no prompt is shown");
    }
    if (_arrow) {
        _arrow->EnableOnboarding();
    } else {
        m_missing.Report(*this, "_arrow", "no arrow points at the hammer");
    }
}

void HammerShotOnboarding::HidePrompt() {
    _tutorialActive = false;
    Engine::Time::SetTimeScale(1.0f);
    if (_toggleUI) _toggleUI->DisableOnboarding();
    if (_arrow) _arrow->DisableOnboarding();
}

} // namespace Tallowmere::Game
