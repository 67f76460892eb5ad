#include "game/GameStateControl/LevelEndControl.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::GameStateControl {

void LevelEndControl::Reflect(Engine::TypeBuilder<LevelEndControl>& t) {
    t.Abstract();
    t.Method("LoseGame", &LevelEndControl::LoseGame);
    t.Method("ResetResult", &LevelEndControl::ResetResult);
}

} // namespace Tallowmere::GameStateControl
