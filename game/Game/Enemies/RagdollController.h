#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Animator;
class Collider;
class Rigidbody;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// Switches an enemy between its animated body and its ragdoll. While alive the animator drives the limbs,
// whose bodies are kinematic and whose colliders are off, and the colliders of the enemy's own object
// (and its body) take part in physics; once the ragdoll takes over the animator stops, the limbs fall
// under physics and the own object's colliders go off, its body kinematic. On the enemy's root object.
class RagdollController final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;

    // Built at creation from the hierarchy: colliders of child objects, colliders of the own object, and
    // every rigid body (the own object's included).
    std::vector<Engine::Ref<Engine::Collider>> ragdollColliders;
    std::vector<Engine::Ref<Engine::Rigidbody>> ragdollRbs;
    std::vector<Engine::Ref<Engine::Collider>> objectColliders;

    // Builds the lists and puts the body in its animated state, unless the ragdoll was already switched
    // on (an enemy defeated before this component came to life stays a ragdoll).
    void Awake() override;

    // In this order: the animator is enabled exactly when not `activate`; ragdoll colliders enabled =
    // `activate`; ragdoll bodies kinematic = not `activate`; object colliders enabled = not `activate`,
    // and the body on each object collider's object kinematic = `activate` (the last step wins for the
    // own object's body). Entries whose object is gone are skipped.
    void RagdollControl(bool activate);

    // Whether the ragdoll has taken over.
    bool IsRagdollActive() const { return m_active; }

    static void Reflect(Engine::TypeBuilder<RagdollController>& t);

private:
    void BuildLists();

    MissingReferenceLog m_missing;
    bool m_built = false;
    bool m_switched = false;
    bool m_active = false;
};

} // namespace Tallowmere::Game
