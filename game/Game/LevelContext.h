#pragma once
// TEMPORARY SEAM until the level and game managers and the game's Level component are in this branch.
// The effects, the HUD and the level-end screen ask these four questions of the game flow; each answer
// comes from a hook that the game flow (or a test) sets. When the managers land, the bodies in
// LevelContext.cpp read GameManagerBase::I->ActiveLevel(), LevelManager::I->CurrentLevelIndex(),
// GameManager::LevelEndTime and Level::GetProgressConditions() instead, and the hooks go.

#include "game/Game/Condition.h"

#include "engine/core/Transform.h"

#include <functional>
#include <vector>

namespace Tallowmere::Game {

// What the game flow tells the level's effects and screens.
class LevelContext {
public:
    // The object of the level being played: everything spawned during a level is parented to it.
    static std::function<Engine::Transform*()> ActiveLevelObjectHook;
    // The wrapped index of the level most recently loaded.
    static std::function<int()> CurrentLevelIndexHook;
    // Seconds of real time between the decision of a level and the announcement of its result.
    static std::function<float()> LevelEndTimeHook;
    // The conditions the progress display counts, of the level being played.
    static std::function<std::vector<Condition*>()> ProgressConditionsHook;

    // Null when there is no active level (spawned objects then become roots).
    static Engine::Transform* ActiveLevelObject();
    // 0 when nobody answers.
    static int CurrentLevelIndex();
    // 3 (the game manager's default) when nobody answers.
    static float LevelEndTime();
    // Empty when nobody answers.
    static std::vector<Condition*> ProgressConditions();

    // Clears every hook (tests).
    static void Reset();
};

} // namespace Tallowmere::Game
