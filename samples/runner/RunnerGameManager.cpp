#include "samples/runner/RunnerGameManager.h"

#include "framework/Core/LevelBehaviour.h"
#include "framework/UI/HyperCasualUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"

namespace Tallowmere::Samples::Runner {

void RunnerGameManager::Reflect(Engine::TypeBuilder<RunnerGameManager>& t) {
    t.Field("LevelEndTime", &RunnerGameManager::LevelEndTime);
    t.Method("StartRun", &RunnerGameManager::StartRun);
}

RunnerGameManager* RunnerGameManager::Current() {
    return dynamic_cast<RunnerGameManager*>(GameManagerBase::I.Get());
}

void RunnerGameManager::StartRun() {
    if (m_state != Core::RunState::Initialized || IsLevelChangePending()) return;
    StartButtonClicked();
}

void RunnerGameManager::FinishLevel(bool success) {
    if (m_state != Core::RunState::InRun || IsLevelChangePending()) return;
    m_state = Core::RunState::RunEnding;
    m_lastWon = success;
    Engine::Log::Info(success ? "level True" : "level False", this);
    m_levelEnd = StartSequence(LevelEnd(success));
}

Engine::Sequence RunnerGameManager::LevelEnd(bool success) {
    Core::LevelBehaviour::TriggerBeforeLevelFinished();
    co_await Engine::WaitRealSeconds{LevelEndTime};
    GameManagerBase::FinishLevel(success);
}

bool RunnerGameManager::StartLevelFade(float from, float to, float duration, std::function<void()> done,
                                       Engine::SequenceHandle& running) {
    UI::HyperCasualUI* ui = UI::HyperCasualUI::I.Get();
    if (!ui || !ui->GetFadeImage())
        return GameManagerBase::StartLevelFade(from, to, duration, std::move(done), running);
    running = to > from ? ui->FadeToBlack(duration, std::move(done))
                        : ui->FadeToTransparent(duration, std::move(done));
    return true;
}

void RunnerGameManager::AddRunCoins(int amount) {
    m_runCoins += amount;
    OnRunCoinsChanged.Raise(m_runCoins);
}

void RunnerGameManager::OnLevelInitialized() {
    m_state = Core::RunState::Initialized;
    m_runCoins = 0;
    GameManagerBase::OnLevelInitialized();
}

void RunnerGameManager::OnLevelStarted() {
    m_state = Core::RunState::InRun;
    GameManagerBase::OnLevelStarted();
}

void RunnerGameManager::OnLevelClosed() {
    // The level that was decided goes: its result must not reach the next one.
    StopSequence(m_levelEnd);
    GameManagerBase::OnLevelClosed();
}

} // namespace Tallowmere::Samples::Runner
