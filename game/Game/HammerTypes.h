#pragma once
// The hammer combat types for content: hammer throwers, hammers and their homing and impact particles, the
// model selector, the player with its motions, the target indicator and its pulse, the start screen, the
// game's level and the level-end controls. RegisterGameTypes calls it.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Game {

void RegisterHammerTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Game
