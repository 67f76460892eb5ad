#pragma once
// Every type that content may name, from every library of the program, and the game's sounds, which
// content names as well. The game binary and the content check call this once at start-up, so that both
// know exactly the same names.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Apps {

void RegisterAllTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Apps
