#include "game/Game/Screens/GameStartScript.h"

#include "game/Game/Flow/GameManager.h"
#include "game/Game/Hammer/Player.h"

#include "framework/Core/InputManager.h"
#include "framework/Core/LevelManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace Tallowmere::Game {

void GameStartScript::Reflect(Engine::TypeBuilder<GameStartScript>& t) {
    t.Field("canvasActivator", &GameStartScript::canvasActivator);
    t.Field("pressAnywhereToStart", &GameStartScript::pressAnywhereToStart);
    t.Field("_upgradeParent", &GameStartScript::_upgradeParent);
    t.Field("_holdToAimText", &GameStartScript::_holdToAimText);
    t.Method("StartGame", &GameStartScript::StartGame);
}

void GameStartScript::Awake() {
    LevelBehaviour::Awake();
    m_Raycaster = GetComponent<Engine::GraphicRaycaster>();
    // The event system usually has an object of its own rather than sitting above the canvas.
    m_EventSystem = GetComponentInParent<Engine::EventSystem>();
    if (!m_EventSystem) m_EventSystem = Engine::EventSystem::Current();
    Player::OnAnyHammerThrown.Add(this, &GameStartScript::PlayerThrew);
}

void GameStartScript::OnDestroy() {
    Player::OnAnyHammerThrown.Remove(this, &GameStartScript::PlayerThrew);
    LevelBehaviour::OnDestroy();
}

void GameStartScript::PlayerThrew() {
    m_playerHasThrown = true;
    if (_holdToAimText) _holdToAimText->SetActive(false);
}

void GameStartScript::OnLevelInitialized() {
    LevelBehaviour::OnLevelInitialized();
    gameStarted = false;
    if (_holdToAimText) _holdToAimText->SetActive(false);
    if (canvasActivator) {
        canvasActivator->CanvasActivation(true);
    } else {
        m_missing.Report(*this, "canvasActivator", "the start screen is not switched");
    }
    if (Core::LevelManager::I && Core::LevelManager::I->CurrentLevelIndex() != 0 && _upgradeParent)
        _upgradeParent->SetActive(true);
}

Engine::Vector2 GameStartScript::PointerPosition() {
    for (const Engine::Touch& touch : Engine::Input::Touches())
        if (touch.phase == Engine::TouchPhase::Down) return touch.position;
    return Engine::Input::MousePosition();
}

void GameStartScript::Update() {
    if (!pressAnywhereToStart) return;
    bool wentDown = Engine::Input::AnyKeyDown();
    for (const Engine::Touch& touch : Engine::Input::Touches())
        wentDown = wentDown || touch.phase == Engine::TouchPhase::Down;
    if (!wentDown) return;

    std::vector<Engine::RaycastResult> hits;
    if (!m_Raycaster)
        m_missing.Report(*this, "UI ray caster", "taps on the start screen's buttons start the run");
    // Every canvas that takes touches, so that a screen drawn over the start screen is seen as well.
    if (m_EventSystem) {
        m_EventSystem->RaycastAll(PointerPosition(), hits);
    } else if (m_Raycaster) {
        m_Raycaster->Raycast(PointerPosition(), hits);
    }
    for (const Engine::RaycastResult& hit : hits) {
        if (!hit.gameObject) continue;
        Engine::Log::Info("Hit " + hit.gameObject->Name(), this);
        if (TakesTheTap(*hit.gameObject)) return;
    }
    StartGame();
}

bool GameStartScript::TakesTheTap(const Engine::GameObject& element) const {
    // The tap belongs to that button.
    if (element.GetComponent<Engine::Button>()) return true;
    const Engine::Transform* screen = canvasActivator && canvasActivator->startCanvas
                                          ? canvasActivator->startCanvas->transform()
                                          : transform();
    const Engine::Transform* panel = _upgradeParent ? _upgradeParent->transform() : nullptr;
    for (const Engine::Transform* t = element.transform(); t; t = t->Parent()) {
        // Between two cards is still the panel's.
        if (t == panel) return true;
        if (t == screen) return false;
        // A part that stays when the start screen hides is a screen of its own over it.
        const auto* group = t->gameObject()->GetComponent<Engine::CanvasGroup>();
        if (group && group->IsEnabled() && group->ignoreParentGroups) return true;
    }
    // Not on the start screen at all: another canvas over it.
    return true;
}

void GameStartScript::StartGame() {
    if (gameStarted) return;
    gameStarted = true;
    if (Core::InputManager::I) Core::InputManager::I->CanGetInput = true;
    if (_upgradeParent) _upgradeParent->SetActive(false);
    if (_holdToAimText) _holdToAimText->SetActive(!m_playerHasThrown);
    if (canvasActivator) canvasActivator->CanvasActivation(false);
    if (GameManager* game = GameManager::Current()) {
        game->StateChanger(GameStates::InRun);
    } else {
        m_missing.Report(*this, "game manager", "the run cannot start");
    }
}

} // namespace Tallowmere::Game
