#pragma once
// Builds the arena sample's world (`--game arena`): its scene from content, below the same content root
// as the hammer game, and the bot with `--bot`. A scene that cannot be loaded is an error, as for the
// game.

namespace Tallowmere::Engine {
class World;
}

namespace Tallowmere::Samples {

// The sample's scene, relative to the content root.
inline constexpr const char* kArenaScenePath = "samples/arena/arena.json";

void BuildArena(Engine::World& world);

} // namespace Tallowmere::Samples
