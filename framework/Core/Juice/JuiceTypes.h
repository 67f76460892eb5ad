#pragma once

namespace Tallowmere::Engine {
class TypeRegistry;
}

namespace Tallowmere::Core {

// Registers the juice types for content: Juice and MorphAction (records embedded in components), the
// JuiceCurves data asset, the JuiceManager component and the enumerations they use (FxParentType,
// HapticKind).
void RegisterJuiceTypes(Engine::TypeRegistry& types);

} // namespace Tallowmere::Core
