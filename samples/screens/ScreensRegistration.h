#pragma once
// The screens sample's types that content may name (its scene's demo behaviour). The framework's types
// come first (RegisterFrameworkTypes); apps/game/AllTypes.cpp calls both. Calling it again does nothing.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Samples {

void RegisterScreensTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Samples
