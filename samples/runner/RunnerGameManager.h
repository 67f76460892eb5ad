#pragma once

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/IRunState.h"

#include "engine/core/Event.h"
#include "engine/core/Sequence.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Samples::Runner {

// The runner's game manager: the run state the runner kit reads (waiting on the start screen, running,
// decided), the start of a run, the decision of a level (once per run: crossing the finish wins, a crash
// or a fall loses) and the level-end wait of LevelEndTime seconds of real time before the result is
// announced. Level changes (next, retry) are the framework's. The runner scene's GameManagerBase::I.
class RunnerGameManager final : public Core::GameManagerBase, public Core::IRunState {
public:
    // Real seconds between the decision and the level-finished event (the result panels).
    float LevelEndTime = 1.2f;

    // The scene's game manager as a RunnerGameManager, or null.
    static RunnerGameManager* Current();

    Core::RunState CurrentRunState() const override { return m_state; }
    // Starts the run when the level waits on its start screen and no level change is under way.
    void StartRun();
    // Decides the level while it is being run; later calls are ignored until the next level.
    void FinishLevel(bool success) override;
    // Whether a decided run is waiting for its result to be announced.
    bool IsLevelEnding() const { return m_levelEnd.IsRunning(); }
    // The result of the last decided run.
    bool LastRunWon() const { return m_lastWon; }

    // Coins picked up in this run; raised with the new count.
    int RunCoins() const { return m_runCoins; }
    void AddRunCoins(int amount);
    Engine::Event<int> OnRunCoinsChanged;

    void OnLevelInitialized() override;
    void OnLevelStarted() override;
    void OnLevelClosed() override;

    static void Reflect(Engine::TypeBuilder<RunnerGameManager>& t);

protected:
    // Level changes fade through the screen framework's fade image when the scene has one.
    bool StartLevelFade(float from, float to, float duration, std::function<void()> done,
                        Engine::SequenceHandle& running) override;

private:
    Engine::Sequence LevelEnd(bool success);

    Core::RunState m_state = Core::RunState::Initialized;
    Engine::SequenceHandle m_levelEnd;
    bool m_lastWon = false;
    int m_runCoins = 0;
};

} // namespace Tallowmere::Samples::Runner
