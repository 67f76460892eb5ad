#pragma once

#include "game/Game/Flow/Condition.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <functional>
#include <vector>

namespace Tallowmere::Game {

// What the level's effects and screens ask of the game flow, in one place: the active level's object
// (the parent of everything spawned during a level), the level index, the level-end time and the
// progress conditions. Each answer holds when the manager it comes from is missing.
class LevelContext {
public:
    // GameManagerBase::I->ActiveLevel()'s object; null without a manager or an active level (spawned
    // objects then become roots).
    static Engine::Transform* ActiveLevelObject();
    // LevelManager::I->CurrentLevelIndex(); 0 without a level manager.
    static int CurrentLevelIndex();
    // The game manager's LevelEndTime; 3 (its default) without one.
    static float LevelEndTime();

    // When set, answers for the active level (tests set it to show marks without a whole level).
    static std::function<std::vector<Engine::Ref<Condition>>()> ProgressConditionsHook;
    // The active level's Level::GetProgressConditions(); empty without an active Level.
    static std::vector<Engine::Ref<Condition>> ProgressConditions();
};

} // namespace Tallowmere::Game
