#pragma once
// The physics library's types for content: bodies, colliders and joints (3D and 2D), the physic
// materials as data assets, the PhysicsSettings component, and the enumerations and records they use.
// Call once at start-up, before loading content (docs/physics.md lists the fields).

namespace Tallowmere::Engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace Tallowmere::Engine
