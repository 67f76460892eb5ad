#include "game/Game/Onboarding/TutorialManager.h"

#include "game/Game/Flow/GameManager.h"
#include "game/Game/Flow/LevelScope.h"

#include "framework/Core/InputManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tallowmere::Game {

void TutorialManager::Reflect(Engine::TypeBuilder<TutorialManager>& t) {
    t.Field("releaseToShoot", &TutorialManager::releaseToShoot);
    t.Field("shootHammerText", &TutorialManager::shootHammerText);
    t.Field("PromptHitHammer", &TutorialManager::PromptHitHammer);
    t.Field("_shootCount", &TutorialManager::_shootCount);
    t.Method("ActivateText", &TutorialManager::ActivateText);
    t.Method("DeactivateText", &TutorialManager::DeactivateText);
}

void TutorialManager::SetShown(const Engine::Ref<Engine::GameObject>& text, bool shown) {
    if (text) text->SetActive(shown);
}

void TutorialManager::Start() {
    SetShown(releaseToShoot, false);
    SetShown(shootHammerText, false);
    if (Core::InputManager* input = Core::InputManager::I.Get()) {
        input->OnTouchDown.Add(this, &TutorialManager::ActivateText);
        input->OnTouchUp.Add(this, &TutorialManager::DeactivateText);
        m_subscribed = true;
    } else {
        m_missing.Report(*this, "input manager to listen to", "no text is ever shown");
    }
}

void TutorialManager::OnDestroy() {
    if (!m_subscribed) return;
    if (Core::InputManager* input = Core::InputManager::I.Get()) {
        input->OnTouchDown.Remove(this, &TutorialManager::ActivateText);
        input->OnTouchUp.Remove(this, &TutorialManager::DeactivateText);
    }
}

void TutorialManager::ActivateText() {
    if (!LevelScope::IsInRun()) return;
    const int before = _shootCount;
    _shootCount -= 1;
    if (before == 1 && !tutorialActivated) {
        tutorialActivated = true;
        SetShown(releaseToShoot, true);
    }
}

void TutorialManager::DeactivateText() {
    if (!LevelScope::IsInRun()) return;
    SetShown(releaseToShoot, false);
    if (hammerShot) return;
    if (shootHammer.State()) {
        shootHammer.Stop();
        SetShown(shootHammerText, false);
        hammerShot = true;
        return;
    }
    if (PromptHitHammer) shootHammer = StartSequence(ShootHammer());
}

Engine::Sequence TutorialManager::ShootHammer() {
    if (shootHammerText) {
        shootHammerText->SetActive(true);
    } else {
        m_missing.Report(*this, "shootHammerText", "time slows for the hammer shot with no text to say why");
    }
    Engine::Time::SetTimeScale(kPromptTimeScale);
    co_await Engine::WaitFrame{};
}

} // namespace Tallowmere::Game
