#pragma once

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::ModifierSystem {

// Registers JuiceOnModifier for content (with the level-aware base it derives from, when that is not
// registered yet). Needs the juice types (Core::RegisterJuiceTypes) first.
void RegisterModifierFeedbackTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::ModifierSystem
