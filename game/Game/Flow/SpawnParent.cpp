#include "game/Game/Flow/SpawnParent.h"

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/LevelBase.h"
#include "framework/Core/LevelManager.h"

#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

Engine::Transform* SpawnParent::Of(const Engine::Component* spawner) {
    if (spawner) {
        if (auto* level = spawner->GetComponentInParent<Core::LevelBase>(true)) return level->transform();
    }
    Core::GameManagerBase* game = Core::GameManagerBase::I.Get();
    if (!game) return nullptr;
    // While a change is under way the level manager's previous level is the one still on screen.
    if (game->IsLevelChangePending() && Core::LevelManager::I) {
        Engine::GameObject* playing = Core::LevelManager::I->PreviousLevel();
        if (playing && !playing->IsDestroyRequested()) return playing->transform();
    }
    if (Core::LevelBase* active = game->ActiveLevel()) return active->transform();
    return nullptr;
}

} // namespace Tallowmere::Game
