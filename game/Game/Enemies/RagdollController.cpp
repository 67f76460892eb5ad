#include "game/Game/Enemies/RagdollController.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Tallowmere::Game {

void RagdollController::Reflect(Engine::TypeBuilder<RagdollController>& t) {
    t.Field("animator", &RagdollController::animator);
    t.Method("RagdollControl", &RagdollController::RagdollControl);
}

using Engine::Collider;
using Engine::GameObject;
using Engine::Rigidbody;

void RagdollController::Awake() {
    // At creation rather than at the first frame: an enemy can be defeated in between (an authored
    // reaction, a level event), and building the lists at the first frame would then switch the ragdoll
    // off again and stand the dead enemy back up.
    BuildLists();
    if (!m_switched) RagdollControl(false);
}

void RagdollController::BuildLists() {
    if (m_built) return;
    m_built = true;
    GameObject* own = gameObject();
    for (Collider* collider : own->GetComponentsInChildren<Collider>(true)) {
        if (collider->gameObject() == own)
            objectColliders.emplace_back(collider);
        else
            ragdollColliders.emplace_back(collider);
    }
    for (Collider* collider : own->GetComponents<Collider>()) {
        const bool listed = std::any_of(objectColliders.begin(), objectColliders.end(),
                                        [collider](const auto& entry) { return entry.Get() == collider; });
        if (!listed) objectColliders.emplace_back(collider);
    }
    for (Rigidbody* body : own->GetComponentsInChildren<Rigidbody>(true))
        ragdollRbs.emplace_back(body);
}

void RagdollController::RagdollControl(bool activate) {
    // Lists are built on first use too, for a call that comes before this component's creation handler.
    BuildLists();
    m_switched = true;
    m_active = activate;
    if (m_missing.Check(static_cast<bool>(animator), *this, "animator",
                        "the body is switched without stopping or restarting its animation"))
        animator->SetEnabled(!activate);
    for (const auto& collider : ragdollColliders)
        if (collider) collider->SetEnabled(activate);
    for (const auto& body : ragdollRbs)
        if (body) body->SetIsKinematic(!activate);
    for (const auto& collider : objectColliders) {
        if (!collider) continue;
        collider->SetEnabled(!activate);
        if (auto* body = collider->GetComponent<Rigidbody>()) body->SetIsKinematic(activate);
    }
}

} // namespace Tallowmere::Game
