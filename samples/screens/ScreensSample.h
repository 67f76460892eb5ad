#pragma once
// Builds the screens sample's world (`--game screens`): its scene from content, below the same content
// root as the hammer game. A scene that cannot be loaded is an error, as for the game.

namespace Tallowmere::Engine {
class World;
}

namespace Tallowmere::Samples {

// The sample's scene, relative to the content root.
inline constexpr const char* kScreensScenePath = "samples/screens/screens.json";

void BuildScreens(Engine::World& world);

} // namespace Tallowmere::Samples
