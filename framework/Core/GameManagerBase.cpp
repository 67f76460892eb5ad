#include "framework/Core/GameManagerBase.h"

#include "framework/Core/FadeHandler.h"
#include "framework/Core/LevelManager.h"
#include "framework/Core/PhysicsSettings.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlayerPrefs.h"

#include <exception>

namespace Tallowmere::Core {

void GameManagerBase::Reflect(Engine::TypeBuilder<GameManagerBase>& t) {
    t.Abstract();
    t.Field("FadeInTime", &GameManagerBase::FadeInTime);
    t.Field("FadeOutTime", &GameManagerBase::FadeOutTime);
    t.Field("Level", &GameManagerBase::Level);
    t.Method("StartButtonClicked", &GameManagerBase::StartButtonClicked);
    t.Method("NextLevelButtonClicked", &GameManagerBase::NextLevelButtonClicked);
    t.Method("SkipLevelButtonClicked", &GameManagerBase::SkipLevelButtonClicked);
    t.Method("RestartButtonClicked", &GameManagerBase::RestartButtonClicked);
    t.Method("LoadPreviousLevel", &GameManagerBase::LoadPreviousLevel);
    t.Method("NextLevel", &GameManagerBase::NextLevel);
    t.Method("PreviousLevel", &GameManagerBase::PreviousLevel);
    t.Method("RestartLevel", &GameManagerBase::RestartLevel);
    t.Method("LoadLevel", &GameManagerBase::LoadLevel);
    t.Method("FinishLevel", &GameManagerBase::FinishLevel);
    t.Method("ResetPreferences", &GameManagerBase::ResetPreferences);
}

namespace {
// A fade that can run: sequences do not start on an object that is not active in the hierarchy.
FadeHandler* UsableFadeHandler() {
    FadeHandler* fade = FadeHandler::I.Get();
    return fade && fade->gameObject()->IsActiveInHierarchy() ? fade : nullptr;
}
} // namespace

void GameManagerBase::Start() {
    ApplyGamePhysicsSettings();
    if (Level) {
        InitializeLevel(Level);
        // The placed level counts as the current one, so that the first request replaces it.
        if (LevelManager::I && !LevelManager::I->CurrentLevel())
            LevelManager::I->SetCurrentLevel(Level->gameObject());
    } else {
        try {
            LevelManager& levels = *LevelManager::I;
            const int first = Engine::LaunchOptions::Current().level.value_or(levels.Level());
            LevelBase* level = levels.LoadLevel(first);
            // No level to play: the game is quitting, and no level is initialized.
            if (!level) return;
            InitializeLevel(level);
            levels.ActivateLoadedLevel();
        } catch (const std::exception& e) {
            Engine::Log::Warning(e.what(), this);
            throw;
        }
    }
    LevelBehaviour::TriggerLevelInitialized();
}

void GameManagerBase::OnLevelInitialized() {
    LevelSingleton::OnLevelInitialized();
    if (LevelManager::I) LevelManager::I->ActivateLoadedLevel();
}

void GameManagerBase::OnLevelStarted() {
    LevelSingleton::OnLevelStarted();
}

void GameManagerBase::StartButtonClicked() {
    LevelBehaviour::TriggerLevelStarted();
}

void GameManagerBase::FinishLevel(bool success) {
    LevelBehaviour::TriggerLevelFinished(success);
}

void GameManagerBase::NextLevel() {
    RequestLevel(1, true);
}

void GameManagerBase::PreviousLevel() {
    RequestLevel(-1, true);
}

void GameManagerBase::RestartLevel() {
    RequestLevel(0, true);
}

void GameManagerBase::LoadLevel(int index) {
    RequestLevel(index, false);
}

void GameManagerBase::RequestLevel(int index, bool fromCurrent) {
    if (m_changePending) {
        if (m_fadeOut.IsRunning()) {
            Engine::Log::Info("A level change is under way; the new request is ignored.", this);
            return;
        }
        // The fade-out was stopped before it called back (another fade replaced it): the waiting level is
        // shown now, so that the change is never left half done.
        CompleteLevelChange();
    }
    LevelManager& levels = *LevelManager::I;
    // The current index changes only with a level that loaded.
    if (fromCurrent) index += levels.WrapIndex(levels.CurrentLevelIndex());
    LevelBase* level = nullptr;
    try {
        level = levels.LoadLevel(index);
    } catch (const std::exception& e) {
        // The level the player would have seen: past the last level is the first.
        const int wrapped = levels.WrapIndex(index);
        if (wrapped != m_failedLevel)
            Engine::Log::Warning(
                Engine::Text::Format("Level {0} could not be loaded: {1}", wrapped, e.what()), this);
        m_failedLevel = wrapped;
        return;
    }
    m_failedLevel = -1;
    // Nothing was found: the game quits and the current level stays.
    if (!level) return;
    SetActiveLevel(level);
    m_changePending = true;
    FadeOut();
}

bool GameManagerBase::StartLevelFade(float from, float to, float duration, std::function<void()> done,
                                     Engine::SequenceHandle& running) {
    FadeHandler* fade = UsableFadeHandler();
    if (!fade) return false;
    fade->StartFade(from, to, duration, std::move(done));
    running = fade->_fadeRoutine;
    return true;
}

void GameManagerBase::FadeOut() {
    Engine::Ref<GameManagerBase> self(this);
    auto faded = [self] {
        if (self) self->CompleteLevelChange();
    };
    if (!StartLevelFade(0.0f, 1.0f, FadeOutTime, faded, m_fadeOut)) {
        Engine::Log::Warning("There is no fade handler to fade with: the level changes at once.", this);
        CompleteLevelChange();
    }
}

void GameManagerBase::CompleteLevelChange() {
    struct ChangeDone {
        bool& pending;
        ~ChangeDone() { pending = false; }
    } done{m_changePending};
    FadedOut();
}

void GameManagerBase::FadedOut() {
    // A throwing handler ends its pass (the components after it miss the event), but the change goes on:
    // stopping here would leave the screen black and the new level unshown.
    auto raise = [this](void (*trigger)()) {
        try {
            trigger();
        } catch (const std::exception& e) {
            Engine::Log::Error(Engine::Text::Format("A level event handler failed: {0}", e.what()), this);
        }
    };
    raise(&LevelBehaviour::TriggerLevelClosed);
    InitializeLevel(ActiveLevel());
    raise(&LevelBehaviour::TriggerLevelInitialized);
    Engine::Ref<GameManagerBase> self(this);
    Engine::SequenceHandle fadeIn;
    StartLevelFade(
        1.0f, 0.0f, FadeInTime,
        [self] {
            if (self) self->FadedIn();
        },
        fadeIn);
}

bool GameManagerBase::InitializeLevel(LevelBase* lvl) {
    SetActiveLevel(lvl);
    return lvl && lvl->Validate();
}

void GameManagerBase::ResetPreferences() {
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Save();
}

} // namespace Tallowmere::Core
