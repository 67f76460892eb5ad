#pragma once

#include "framework/Core/LevelBehaviour.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::GameStateControl {

// The base of the level-end controls: each applies its effect (LoseGame) when a level is finished, won or
// lost alike, and undoes it (ResetResult) when the level is closed. Together they freeze time, block
// input and show the replay button from the level-finished event until the next level change has faded
// out. They live in the main scene.
class LevelEndControl : public Core::LevelBehaviour {
public:
    virtual void LoseGame() = 0;
    virtual void ResetResult() = 0;

    void OnLevelFinished(bool success) override {
        LevelBehaviour::OnLevelFinished(success);
        LoseGame();
    }
    void OnLevelClosed() override {
        LevelBehaviour::OnLevelClosed();
        ResetResult();
    }

    static void Reflect(Engine::TypeBuilder<LevelEndControl>& t);

protected:
    LevelEndControl() = default;
};

} // namespace Tallowmere::GameStateControl
