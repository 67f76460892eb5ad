#pragma once

namespace Tallowmere::Engine {
class Component;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// Where the things a component spawns during a level go (thrown hammers, explosions, particles, coins), so
// that they leave with their level. Usually that is the active level's object; but during the fade-out of
// a level change the active level is already the next one, still inactive, and a hammer thrown or an
// explosion made by the level still being played belongs to that one.
class SpawnParent {
public:
    // The root of the level `spawner` is part of; for a spawner outside every level, the level being
    // played (the one a running change is replacing, else the active level); null when there is none.
    static Engine::Transform* Of(const Engine::Component* spawner);
};

} // namespace Tallowmere::Game
