#pragma once
// The framework's development tools for content (EnumModifier, which edits source files), registered
// together with every framework type. Tool programs and their tests call it instead of
// RegisterFrameworkTypes; the game never does, so its content cannot name a tool and its binary does not
// contain one.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere {

void RegisterFrameworkTools(Engine::TypeRegistry& types);

} // namespace Tallowmere
