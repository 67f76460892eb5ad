#pragma once

namespace Tallowmere::Engine {
class GameObject;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// Where level gameplay stands: whether the run is being played, and which level object a thing spawned by
// a scene object belongs to. Stateless.
class LevelScope {
public:
    // Whether the scene has the game's manager and its state is InRun.
    static bool IsInRun();

    // The object that something spawned by `source` (coins of a defeated enemy, a thrown projectile) is
    // parented to: the level `source` lies in, found above it; else the active level's object; else
    // null (a root). The level it lies in comes first because during the fade-out of a level change the
    // active level is already the next one, still inactive: a coin parented there would never start
    // and would lie in the next level.
    static Engine::Transform* SpawnParentFor(const Engine::GameObject* source);
};

} // namespace Tallowmere::Game
