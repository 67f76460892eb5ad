#pragma once
// Builds the game's world: the systems every run needs, then the main scene from content, and the bot when
// the launch options ask for it. A main scene that cannot be loaded is an error (std::runtime_error or
// the content error naming the file), which the app shell reports before it exits.

namespace Tallowmere::Engine {
class World;
}

namespace Tallowmere::Apps {

// The scene the game starts with, relative to the content root.
inline constexpr const char* kMainScenePath = "scenes/main.json";

void BuildGame(Engine::World& world);

} // namespace Tallowmere::Apps
