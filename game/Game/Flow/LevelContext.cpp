#include "game/Game/Flow/LevelContext.h"

#include "game/Game/Flow/GameManager.h"
#include "game/Game/Flow/Level.h"

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/LevelBase.h"
#include "framework/Core/LevelManager.h"

namespace Tallowmere::Game {

std::function<std::vector<Engine::Ref<Condition>>()> LevelContext::ProgressConditionsHook;

Engine::Transform* LevelContext::ActiveLevelObject() {
    Core::GameManagerBase* manager = Core::GameManagerBase::I.Get();
    Core::LevelBase* level = manager ? manager->ActiveLevel() : nullptr;
    return level ? level->transform() : nullptr;
}

int LevelContext::CurrentLevelIndex() {
    return Core::LevelManager::I ? Core::LevelManager::I->CurrentLevelIndex() : 0;
}

float LevelContext::LevelEndTime() {
    const GameManager* manager = GameManager::Current();
    return manager ? manager->LevelEndTime : 3.0f;
}

std::vector<Engine::Ref<Condition>> LevelContext::ProgressConditions() {
    if (ProgressConditionsHook) return ProgressConditionsHook();
    Core::GameManagerBase* manager = Core::GameManagerBase::I.Get();
    auto* level = manager ? dynamic_cast<Level*>(manager->ActiveLevel()) : nullptr;
    return level ? level->GetProgressConditions() : std::vector<Engine::Ref<Condition>>{};
}

} // namespace Tallowmere::Game
