#include "samples/runner/RunnerScreens.h"

#include "samples/runner/RunnerGameManager.h"
#include "samples/runner/RunnerLevel.h"
#include "samples/runner/RunnerOutcome.h"

#include "framework/Core/LevelManager.h"
#include "framework/Player/PlayerMovement.h"
#include "framework/UI/HyperCasualUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIText.h"

namespace Tallowmere::Samples::Runner {

void RunnerScreens::Reflect(Engine::TypeBuilder<RunnerScreens>& t) {
    t.Field("levelPrefix", &RunnerScreens::levelPrefix);
}

namespace {
// The height of the track's top (the ground templates' surface).
constexpr float kTrackSurface = 0.0f;

UI::HyperCasualUI* Screens() {
    return UI::HyperCasualUI::I.Get();
}
} // namespace

void RunnerScreens::Start() {
    // Every Awake has run: the screen framework and the game manager are there.
    UI::HyperCasualUI* ui = Screens();
    RunnerGameManager* manager = RunnerGameManager::Current();
    if (!ui || !manager) return;
    ui->startButtonClicked.AddListener(this, &RunnerScreens::StartClicked);
    ui->nextLevelButtonClicked.AddListener(this, &RunnerScreens::NextClicked);
    ui->skipLevelButtonClicked.AddListener(this, &RunnerScreens::NextClicked);
    ui->restartButtonClicked.AddListener(this, &RunnerScreens::RetryClicked);
    manager->OnRunCoinsChanged.Add(this, &RunnerScreens::CoinsChanged);
    m_wired = true;
    // The first level was initialized before this first frame.
    OnLevelInitialized();
}

void RunnerScreens::OnDestroy() {
    if (m_wired) {
        if (UI::HyperCasualUI* ui = Screens()) {
            ui->startButtonClicked.RemoveListener(this, &RunnerScreens::StartClicked);
            ui->nextLevelButtonClicked.RemoveListener(this, &RunnerScreens::NextClicked);
            ui->skipLevelButtonClicked.RemoveListener(this, &RunnerScreens::NextClicked);
            ui->restartButtonClicked.RemoveListener(this, &RunnerScreens::RetryClicked);
        }
        if (RunnerGameManager* manager = RunnerGameManager::Current())
            manager->OnRunCoinsChanged.Remove(this, &RunnerScreens::CoinsChanged);
    }
    LevelBehaviour::OnDestroy();
}

int RunnerScreens::LevelNumber() const {
    return Core::LevelManager::I ? Core::LevelManager::I->CurrentLevelIndex() + 1 : 1;
}

void RunnerScreens::OnLevelInitialized() {
    UI::HyperCasualUI* ui = Screens();
    if (!ui || !m_wired) return;
    ui->HideAll();
    ui->SetInLevelCoinAmount(0);
    ui->SetProgressAmount(0.0f);
    ui->UpdateLevelText(levelPrefix + std::to_string(LevelNumber()));
    ui->UpdateNextLevelText(levelPrefix + std::to_string(LevelNumber() + 1));
    ui->Show(UI::UIElementType::MainMenu);
    ui->Show(UI::UIElementType::ProgressBar);
    ui->Show(UI::UIElementType::CoinCounter);
}

void RunnerScreens::OnLevelStarted() {
    if (UI::HyperCasualUI* ui = Screens())
        if (UI::UIElement* menu = ui->ActiveElement(UI::UIElementType::MainMenu)) menu->Hide();
}

void RunnerScreens::Update() {
    UI::HyperCasualUI* ui = Screens();
    RunnerLevel* level = RunnerLevel::Active();
    Player::PlayerMovement* runner = Player::PlayerMovement::I.Get();
    if (!ui || !level || !runner) return;
    const Engine::Vector3 at = runner->transform()->Position();
    // The runner stands still until the run starts: the bar counts from there.
    RunnerGameManager* manager = RunnerGameManager::Current();
    if (manager && manager->CurrentRunState() == Core::RunState::Initialized) m_startZ = at.z;
    // A runner below the track's surface is falling to its loss: what it still flies forward is no way
    // made along the track.
    if (at.y < kTrackSurface - 0.5f) return;
    // The bar only ever fills: after the finish, or while falling back, it stays where it got to.
    const float progress = level->Progress(at.z, m_startZ);
    if (progress > ui->ProgressAmount()) ui->SetProgressAmount(progress);
}

void RunnerScreens::OnLevelFinished(bool success) {
    UI::HyperCasualUI* ui = Screens();
    RunnerGameManager* manager = RunnerGameManager::Current();
    if (!ui || !manager) return;
    const int coins = manager->RunCoins();
    if (success) {
        ui->ApplyCoinAmount();
        ui->UpdateWinMenu("+" + std::to_string(coins), "", 0);
        if (auto* panel = dynamic_cast<UI::WinPanel*>(ui->ActiveElement(UI::UIElementType::WinPanel)))
            panel->SetWinText(levelPrefix + std::to_string(LevelNumber()) + " cleared!");
        ui->Show(UI::UIElementType::WinPanel);
        ui->PlayFinishParticle();
        return;
    }
    // The coins of a lost run are not kept.
    ui->SetInLevelCoinAmount(0);
    Player::PlayerMovement* runner = Player::PlayerMovement::I.Get();
    RunnerOutcome* outcome = runner ? runner->GetComponent<RunnerOutcome>() : nullptr;
    if (auto* panel = dynamic_cast<UI::LosePanel*>(ui->ActiveElement(UI::UIElementType::LosePanel)))
        if (panel->failedText)
            panel->failedText->text = outcome && outcome->Fell() ? "You fell!" : "Crashed!";
    ui->Show(UI::UIElementType::LosePanel);
}

void RunnerScreens::StartClicked() {
    if (RunnerGameManager* manager = RunnerGameManager::Current()) manager->StartRun();
}

void RunnerScreens::NextClicked() {
    UI::HyperCasualUI* ui = Screens();
    RunnerGameManager* manager = RunnerGameManager::Current();
    if (!manager || manager->IsLevelChangePending()) return;
    if (ui) ui->StopFinishParticle();
    manager->NextLevel();
}

void RunnerScreens::RetryClicked() {
    RunnerGameManager* manager = RunnerGameManager::Current();
    if (!manager || manager->IsLevelChangePending()) return;
    manager->RestartLevel();
}

void RunnerScreens::CoinsChanged(int coins) {
    if (UI::HyperCasualUI* ui = Screens()) ui->SetInLevelCoinAmount(coins);
}

} // namespace Tallowmere::Samples::Runner
