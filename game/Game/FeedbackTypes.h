#pragma once

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Game {

// Registers for content the game's effects and spawners, the HUD and level-end screen, the pause and
// haptics switches and the upgrade screen (with its sample views). Registers the juice types first
// (Core::RegisterJuiceTypes), which they embed.
void RegisterFeedbackTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Game
