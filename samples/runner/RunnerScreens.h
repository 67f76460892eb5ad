#pragma once

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Object.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Samples::Runner {

// The runner's screens, through the screen framework (HyperCasualUI::I): the start menu while a level
// waits (its button starts the run), the progress bar (the runner's way to the finish) and the coin
// counter while it runs, the win panel (the run's coins banked, next level) or the lose panel (retry, or
// skip to the next level) once the result is announced. In the runner scene beside HyperCasualUI.
class RunnerScreens final : public Core::LevelBehaviour {
public:
    // The level's name on the screens: the prefix and the level's number (1 for the first).
    std::string levelPrefix = "Level ";

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnLevelInitialized() override;
    void OnLevelStarted() override;
    void OnLevelFinished(bool success) override;

    static void Reflect(Engine::TypeBuilder<RunnerScreens>& t);

private:
    void StartClicked();
    void NextClicked();
    void RetryClicked();
    void CoinsChanged(int coins);
    int LevelNumber() const;

    bool m_wired = false;
    // Where the runner stood before the run started (progress 0).
    float m_startZ = 0.0f;
};

} // namespace Tallowmere::Samples::Runner
