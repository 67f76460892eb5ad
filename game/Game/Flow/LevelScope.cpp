#include "game/Game/Flow/LevelScope.h"

#include "game/Game/Flow/SpawnParent.h"

#include "game/Game/Flow/GameManager.h"

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/LevelBase.h"

#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

bool LevelScope::IsInRun() {
    const GameManager* game = GameManager::Current();
    return game && game->GameState() == GameStates::InRun;
}

Engine::Transform* LevelScope::SpawnParentFor(const Engine::GameObject* source) {
    return SpawnParent::Of(source ? source->transform() : nullptr);
}

} // namespace Tallowmere::Game
