#pragma once
// Builds the runner sample's world: its scene from content, and the bot when the launch options ask for
// it. A scene that cannot be loaded is an error (std::runtime_error or the content error naming the
// file), which the app shell reports before it exits.

namespace Tallowmere::Engine {
class World;
}

namespace Tallowmere::Samples::Runner {

// The runner's scene, relative to the content root.
inline constexpr const char* kRunnerScenePath = "samples/runner/scenes/runner.json";

void BuildRunner(Engine::World& world);

} // namespace Tallowmere::Samples::Runner
