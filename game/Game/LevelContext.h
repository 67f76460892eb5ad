#pragma once

#include "game/Game/Condition.h"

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

    // TEMPORARY SEAM until the game's Level component (with GetProgressConditions) is in this branch:
    // the progress conditions of the active level come from this hook, which the level flow (or a test)
    // sets. Then the body reads the active level's Level::GetProgressConditions() and the hook goes.
    static std::function<std::vector<Engine::Ref<Condition>>()> ProgressConditionsHook;
    // Empty when nobody answers.
    static std::vector<Engine::Ref<Condition>> ProgressConditions();
};

} // namespace Tallowmere::Game
