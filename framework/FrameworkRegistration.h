#pragma once
// Every type of the framework that content may name: the level bus and managers, input, the currency
// resources, modifiers, upgrades and their requirements, the camera system and the small utility
// components, with their authored fields and the methods authored events may call. The program calls it
// once at start-up (so does any test that loads framework content); calling it again does nothing.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere {

void RegisterFrameworkTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere
