#pragma once

#include "framework/Core/Singleton.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// The game's own gravity settings, read by components that apply custom gravity. It changes nothing in
// the physics engine itself (see PhysicsSettings.h for that). Lives in the main scene, reached through
// PhysicsManager::I.
class PhysicsManager final : public Singleton<PhysicsManager> {
public:
    // Factor on the world gravity for custom-gravity bodies.
    float GravityScale = 1.0f;
    // Authored, read by nothing.
    float LinearDrag = 0.0f;

    static void Reflect(Engine::TypeBuilder<PhysicsManager>& t);
};

} // namespace Tallowmere::Core
