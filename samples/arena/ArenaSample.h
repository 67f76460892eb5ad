#pragma once
// Builds the arena sample's world (`--game arena`): its scene from content, below the same content root
// as the hammer game, and the bot with `--bot`. A scene that cannot be loaded is an error, as for the
// game.

namespace Tallowmere::Engine {
class World;
}

namespace Tallowmere::Samples {

// The layers of the arena's bodies. Hits on contact test no faction, so shots keep off their own side
// through the collision matrix: the player's shots pass through the player, the enemies' shots through
// the enemies, and shots through each other. Layers 9 and 10 are the project's "Player" and "Enemy".
inline constexpr int kArenaPlayerLayer = 9;
inline constexpr int kArenaEnemyLayer = 10;
inline constexpr int kArenaPlayerShotLayer = 20;
inline constexpr int kArenaEnemyShotLayer = 21;

// Sets the arena's layer collision matrix (process-wide, as every physics setting is).
void SetArenaCollisionLayers();

// The sample's scene, relative to the content root.
inline constexpr const char* kArenaScenePath = "samples/arena/arena.json";

void BuildArena(Engine::World& world);

} // namespace Tallowmere::Samples
