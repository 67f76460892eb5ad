#pragma once

#include "framework/Core/LevelBase.h"
#include "framework/Core/LevelSingleton.h"

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

#include <functional>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Starts the game and changes levels: every restart, next, previous or chosen-level request loads the new
// level inactive, fades to black, raises level closed, makes the new level the active one and raises
// level initialized (whose handler here removes the old level and shows the new), then fades back in. It
// is the one raiser of the level events. While a change is under way (from the request until the new level
// is initialized) further requests are ignored, so two levels never wait to be shown at once. A request
// whose level cannot be loaded keeps the current level. Abstract: the game's manager adds the run state
// and the level-end wait. Lives in the main scene, reached through GameManagerBase::I.
class GameManagerBase : public LevelSingleton<GameManagerBase> {
public:
    // Seconds of unscaled time of the fade from black after a level change, and of the fade to black
    // before it.
    float FadeInTime = 0.2f;
    float FadeOutTime = 0.2f;
    // A level already placed in the scene: when set, the game plays it instead of loading one.
    Engine::Ref<LevelBase> Level;

    // The level being played, or the one about to be shown after the running fade-out. Everything spawned
    // during a level is parented to its object.
    LevelBase* ActiveLevel() const { return m_activeLevel.Get(); }
    void SetActiveLevel(LevelBase* level) { m_activeLevel = level; }
    // Whether a level change has been asked for and its new level is not yet initialized.
    bool IsLevelChangePending() const { return m_changePending; }

    // Shows the loaded level (removing the one it replaces).
    void OnLevelInitialized() override;
    void OnLevelStarted() override;
    // Game start: the first level is loaded (the stored "Level", or the launch option's), shown and
    // initialized.
    void Start() override;

    // After the fade to black: level closed, the new level becomes active, level initialized, fade in. A
    // handler that throws ends its event's pass and is logged; the change still completes.
    virtual void FadedOut();
    // After the fade from black.
    virtual void FadedIn() {}
    // Raises level finished; the game's manager decides levels and waits before it calls this.
    virtual void FinishLevel(bool success);

    // Bound to buttons in the authored scene.
    void StartButtonClicked();
    void NextLevelButtonClicked() { NextLevel(); }
    void SkipLevelButtonClicked() { NextLevel(); }
    void RestartButtonClicked() { RestartLevel(); }
    void LoadPreviousLevel() { PreviousLevel(); }

    // Level requests (ignored while a change is under way).
    void NextLevel();
    void PreviousLevel();
    void RestartLevel();
    void LoadLevel(int index);

    // ActiveLevel = lvl; whether it is valid (every level is, an absent one is not).
    bool InitializeLevel(LevelBase* lvl);
    // Deletes every preference and saves the empty store.
    void ResetPreferences();

    static void Reflect(Engine::TypeBuilder<GameManagerBase>& t);

protected:
    GameManagerBase() = default;

    // The screen fade of a level change, from `from` to `to` (0 clear, 1 black) over `duration` seconds,
    // then `done`; `running` receives the fade's handle. False, with nothing started and `done` not called,
    // when there is no fade to run (the fade-out then changes the level at once, with a warning). The
    // default fades FadeHandler::I in unscaled time; a game whose screens own the fade overrides it.
    virtual bool StartLevelFade(float from, float to, float duration, std::function<void()> done,
                                Engine::SequenceHandle& running);

private:
    // A level by index, or by its distance from the current one.
    void RequestLevel(int index, bool fromCurrent);
    void FadeOut();
    // The fade-out's callback: FadedOut, after which the change is no longer under way (also when a level
    // handler throws).
    void CompleteLevelChange();

    Engine::Ref<LevelBase> m_activeLevel;
    Engine::SequenceHandle m_fadeOut;
    bool m_changePending = false;
    // The level that last failed to load, warned about once until another one loads (a bot or a held key
    // asks again every frame).
    int m_failedLevel = -1;
};

} // namespace Tallowmere::Core
