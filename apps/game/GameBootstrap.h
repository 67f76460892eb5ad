#pragma once
// Builds the game's world: the systems every run needs, then the main scene from content. Without a
// main scene in the content folder the engine demo runs instead.

namespace Tallowmere::Engine {
class World;
}

namespace Tallowmere::Apps {

// The scene the game starts with, relative to the content root.
inline constexpr const char* kMainScenePath = "scenes/main.json";

void BuildGame(Engine::World& world);

} // namespace Tallowmere::Apps
