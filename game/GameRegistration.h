#pragma once
// Every type of the game that content may name, one line each, folder by folder. Each type describes its
// own fields in its Reflect, beside the class. The types the game builds on (LevelBehaviour, the juice,
// the upgrades) are the framework's: register them first (RegisterFrameworkTypes), as
// apps/game/AllTypes.cpp does. The program calls this once at start-up; calling it again does nothing.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Game {

void RegisterGameTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Game
