#pragma once
// The physics helpers among Core's small components (custom gravity, starting speed, sleep at start) and
// the renderer hider, for content. RegisterFrameworkTypes calls it.

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Core {

void RegisterCoreUtilityTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Core
