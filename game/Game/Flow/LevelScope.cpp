#include "game/Game/Flow/LevelScope.h"

#include "game/Game/Flow/GameManager.h"
#include "game/Game/Flow/Level.h"

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/LevelBase.h"
#include "framework/Core/LevelManager.h"

#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

bool LevelScope::IsInRun() {
    const GameManager* game = GameManager::Current();
    return game && game->GameState() == GameStates::InRun;
}

Engine::Transform* LevelScope::SpawnParentOf(const Engine::Component* spawner) {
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
    return ActiveLevelObject();
}

Engine::Transform* LevelScope::ActiveLevelObject() {
    Core::GameManagerBase* game = Core::GameManagerBase::I.Get();
    Core::LevelBase* level = game ? game->ActiveLevel() : nullptr;
    return level ? level->transform() : nullptr;
}

int LevelScope::CurrentLevelIndex() {
    return Core::LevelManager::I ? Core::LevelManager::I->CurrentLevelIndex() : 0;
}

float LevelScope::LevelEndTime() {
    const GameManager* game = GameManager::Current();
    return game ? game->LevelEndTime : 3.0f;
}

std::vector<Engine::Ref<Condition>> LevelScope::ProgressConditions() {
    Core::GameManagerBase* game = Core::GameManagerBase::I.Get();
    auto* level = game ? dynamic_cast<Level*>(game->ActiveLevel()) : nullptr;
    return level ? level->GetProgressConditions() : std::vector<Engine::Ref<Condition>>{};
}

} // namespace Tallowmere::Game
