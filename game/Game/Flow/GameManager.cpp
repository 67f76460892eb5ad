#include "game/Game/Flow/GameManager.h"

#include "game/Game/Economy/UpgradeManager.h"

#include "framework/Core/BetterWaitForSeconds.h"
#include "framework/Core/CurrencyResource/GameResourceHolder.h"
#include "framework/Core/DebugManager.h"
#include "framework/Core/InputManager.h"
#include "framework/Core/LevelManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/PlayerPrefs.h"

#include <stdexcept>
#include <string>

namespace Tallowmere::Game {

void GameManager::Reflect(Engine::TypeBuilder<GameManager>& t) {
    t.Field("LevelEndTime", &GameManager::LevelEndTime);
}

namespace {
constexpr const char* kWorld = "World";

bool IsGameState(GameStates state) {
    const int value = static_cast<int>(state);
    return value >= static_cast<int>(GameStates::Initialized) &&
           value <= static_cast<int>(GameStates::RunEnding);
}

void SendProgression(Engine::ProgressionStatus status) {
    Engine::Analytics::ProgressionEvent(status, kWorld, std::to_string(Core::LevelManager::I->Level()));
}
} // namespace

GameManager* GameManager::Current() {
    return dynamic_cast<GameManager*>(GameManagerBase::I.Get());
}

void GameManager::StateChanger(GameStates stateToChange) {
    ChangeState(stateToChange);
    if (stateToChange == GameStates::InRun) StartButtonClicked();
}

void GameManager::ChangeState(GameStates state) {
    for (GameStates checked : {m_gameState, state}) {
        if (!IsGameState(checked))
            throw std::out_of_range(Engine::Text::Format(
                "The game state {0} is not one of Initialized, InRun and RunEnding. (Parameter 'state')",
                static_cast<int>(checked)));
    }
    m_gameState = state;
}

void GameManager::FinishLevel(bool success) {
    if (m_gameState != GameStates::InRun) return;
    if (Core::DebugManager::I && Core::DebugManager::I->Invincible) return;
    // The level being left is no longer decided: its result would be announced on the next one.
    if (IsLevelChangePending()) return;
    m_gameState = GameStates::RunEnding;
    m_decidedSuccess = success;
    Engine::Log::Info(std::string("level ") + (success ? "True" : "False"), this);
    m_levelEnd = StartSequence(LevelEnd(success, ActiveLevel()));
    LevelBehaviour::TriggerBeforeLevelFinished();
}

Engine::Sequence GameManager::LevelEnd(bool success, Engine::Ref<Core::LevelBase> decided) {
    if (Core::InputManager::I) Core::InputManager::I->CanGetInput = false;
    co_await Core::BetterWaitForSeconds::WaitRealtime(LevelEndTime);
    // A change asked for in the last moments of the wait is still fading the decided level out: its result
    // would show under the fade and reach analytics under the name of the level that replaces it.
    if (IsLevelChangePending() || ActiveLevel() != decided.Get()) co_return;
    Engine::Log::Info("FinishLevel called", this);
    GameManagerBase::FinishLevel(success);
}

void GameManager::Start() {
    GameManagerBase::Start();
    if (!Engine::Analytics::IsInitialized()) Engine::Analytics::Initialize();
}

void GameManager::OnLevelInitialized() {
    ChangeState(GameStates::Initialized);
    // Before the level is shown; the holder writes nothing before it has loaded the stored balance.
    if (Core::GameResourceHolder::I) Core::GameResourceHolder::I->SaveResources();
    GameManagerBase::OnLevelInitialized();
}

void GameManager::OnLevelStarted() {
    GameManagerBase::OnLevelStarted();
    ChangeState(GameStates::InRun);
    if (Core::InputManager::I) Core::InputManager::I->CanGetInput = true;
    if (UpgradeManager::I) UpgradeManager::I->SaveUpgrades();
    if (Core::GameResourceHolder::I) Core::GameResourceHolder::I->SaveResources();
    SendProgression(Engine::ProgressionStatus::Start);
}

void GameManager::OnLevelFinished(bool success) {
    GameManagerBase::OnLevelFinished(success);
    ChangeState(GameStates::RunEnding);
    SendProgression(success ? Engine::ProgressionStatus::Complete : Engine::ProgressionStatus::Fail);
}

void GameManager::OnLevelClosed() {
    GameManagerBase::OnLevelClosed();
    // A level left during its level-end wait never announces its result.
    StopSequence(m_levelEnd);
}

void GameManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    // A phone may close a paused app without another word: the coins won in this level go with the rest.
    if (Core::GameResourceHolder::I) Core::GameResourceHolder::I->WriteResources();
    Engine::PlayerPrefs::Save();
}

} // namespace Tallowmere::Game
