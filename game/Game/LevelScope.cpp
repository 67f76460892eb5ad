#include "game/Game/LevelScope.h"

#include "game/Game/GameManager.h"

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/LevelBase.h"

#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

bool LevelScope::IsInRun() {
    const GameManager* game = GameManager::Current();
    return game && game->GameState() == GameStates::InRun;
}

Engine::Transform* LevelScope::SpawnParentFor(const Engine::GameObject* source) {
    if (source) {
        if (auto* level = source->GetComponentInParent<Core::LevelBase>(true)) return level->transform();
    }
    if (Core::GameManagerBase::I) {
        if (Core::LevelBase* active = Core::GameManagerBase::I->ActiveLevel()) return active->transform();
    }
    return nullptr;
}

} // namespace Tallowmere::Game
