#pragma once
// Every type of the game that content may name (the game manager and its run states, the upgrade manager
// and loader, the numeric modifier upgrade, conditions), after the framework's types they build on. The
// program calls it once at start-up; calling it again does nothing.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Game {

// Registers the framework's types first.
void RegisterGameTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Game
