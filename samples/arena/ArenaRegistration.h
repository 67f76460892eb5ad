#pragma once
// The arena sample's types, for content: registered by the game binary beside the framework's.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Samples {

void RegisterArenaTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Samples
