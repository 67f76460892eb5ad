#pragma once
// What the parts of a level ask of the game flow, in one place: whether the run is being played, which
// level object the things they spawn go under, the level index, the level-end time and the progress
// conditions. Each answer holds when the manager it comes from is missing. Stateless.
//
// Where spawned things go. Everything spawned during a level is parented to a level's root so that it
// leaves with its level. There are two answers, the same object except during a level change:
// - SpawnParentOf(spawner): the level the spawner lies in (found above it); for a spawner outside every
//   level (the player's hammers, the main scene's rig), the level being played. The hammers, their
//   explosions and impact particles, the coins and the authored template spawners (Instantiater without
//   a parent of its own, SpawnerLevelBehaviour) put what they make there.
// - ActiveLevelObject(): the game manager's active level.
// They differ during the fade-out of a level change: the active level is then already the next one,
// instantiated but still inactive, while the old one is still on screen and still played. A coin, a
// hammer or an explosion of the old level made in that time belongs to the old level; parented to the
// active one it would never start, and would lie in the next level when that appears.

#include "game/Game/Flow/Condition.h"

#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
class Component;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

class LevelScope {
public:
    // Whether the scene has the game's manager and its state is InRun.
    static bool IsInRun();

    // The root of the level `spawner` is part of; for a spawner outside every level, the level being
    // played (the one a running change is replacing, else the active level); null when there is none
    // (the spawned object is then a root).
    static Engine::Transform* SpawnParentOf(const Engine::Component* spawner);
    // GameManagerBase::I->ActiveLevel()'s object; null without a manager or an active level.
    static Engine::Transform* ActiveLevelObject();

    // LevelManager::I->CurrentLevelIndex(); 0 without a level manager.
    static int CurrentLevelIndex();
    // The game manager's LevelEndTime; 3 (its default) without one.
    static float LevelEndTime();
    // The active level's Level::GetProgressConditions(); empty without an active Level.
    static std::vector<Engine::Ref<Condition>> ProgressConditions();
};

} // namespace Tallowmere::Game
