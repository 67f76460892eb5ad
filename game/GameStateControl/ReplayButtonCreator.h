#pragma once

#include "game/Game/Common/MissingReferenceLog.h"
#include "game/GameStateControl/LevelEndControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::GameStateControl {

// Shows the replay button when a level is finished and hides it when the level is closed.
class ReplayButtonCreator : public LevelEndControl {
public:
    Engine::Ref<Engine::GameObject> _replayButton;

    void LoseGame() override;
    void ResetResult() override;

    static void Reflect(Engine::TypeBuilder<ReplayButtonCreator>& t);

private:
    void Show(bool shown);
    Game::MissingReferenceLog m_missing;
};

} // namespace Tallowmere::GameStateControl
