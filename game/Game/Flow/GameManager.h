#pragma once

#include "game/Game/Flow/GameStates.h"

#include "framework/Core/GameManagerBase.h"

#include "engine/core/Sequence.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The game's manager: the run state every level part checks, the decision of a level (at most once per
// run), the level-end wait of LevelEndTime seconds of real time before the result is announced, the saves
// at level boundaries (coins when a level is initialized; upgrades, then coins when it starts; the whole
// store when the app is paused) and the analytics progression events. A decision while a level change is
// under way is ignored, a result is announced only for the level that is still being played and never
// while a change is under way, and closing a level stops its level-end wait, so no result reaches the
// level after it. The main scene's GameManagerBase::I.
class GameManager : public Core::GameManagerBase {
public:
    // Seconds of real time between the decision of a level and the level-finished event.
    float LevelEndTime = 3.0f;

    // The scene's game manager (GameManagerBase::I as a GameManager), or null.
    static GameManager* Current();

    GameStates GameState() const { return m_gameState; }
    void SetGameState(GameStates state) { m_gameState = state; }

    // ChangeState, and when the state is InRun the run starts (level started is raised).
    void StateChanger(GameStates stateToChange);
    // GameState = state. Throws std::out_of_range (naming the parameter "state") for a value outside
    // GameStates, or when the current state is one.
    virtual void ChangeState(GameStates state);

    // Decides the level when it is being played (and not invincible): RunEnding, input off, before level
    // finished at once, level finished after LevelEndTime seconds of real time.
    void FinishLevel(bool success) override;
    // Whether a decided level is waiting for its result to be announced.
    bool IsLevelEnding() const { return m_levelEnd.IsRunning(); }
    // The last decision: won (true) or lost. Meaningful from the decision (RunEnding) to the next level.
    bool DecidedSuccess() const { return m_decidedSuccess; }

    // The base game start, then the analytics service.
    void Start() override;
    void OnLevelInitialized() override;
    void OnLevelStarted() override;
    void OnLevelFinished(bool success) override;
    void OnLevelClosed() override;
    // Makes the preference store durable (the coin balance with it) when the app goes to the background.
    void OnApplicationPause(bool paused) override;

    static void Reflect(Engine::TypeBuilder<GameManager>& t);

private:
    // The wait, then level finished for `decided` if it is still the level being played and no change is
    // under way.
    Engine::Sequence LevelEnd(bool success, Engine::Ref<Core::LevelBase> decided);

    GameStates m_gameState = GameStates::Initialized;
    bool m_decidedSuccess = false;
    Engine::SequenceHandle m_levelEnd;
};

} // namespace Tallowmere::Game
