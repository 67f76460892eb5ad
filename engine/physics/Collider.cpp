#include "engine/physics/Collider.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Backend/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Engine {

void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
    t.Property("center", &Collider::Center, &Collider::SetCenter);
    t.Property("sharedMaterial", &Collider::MaterialRef, &Collider::SetMaterialRef);
    t.Method("SetIsTrigger", &Collider::SetIsTrigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Awake() {
    if (World* world = gameObject()->GetWorld()) m_world = PhysicsWorld::Of(*world);
}

void Collider::OnEnable() {
    if (m_world) m_world->AddCollider(this);
}

void Collider::OnDisable() {
    if (m_world) m_world->RemoveCollider(this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    m_isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}

void Collider::SetSharedMaterial(PhysicMaterial* material) {
    m_material = material;
    // A new material goes through MaterialChanged, not the ColliderChanged path that geometry
    // edits take.
    if (m_state && m_world) m_world->MaterialChanged(this);
}

void Collider::ShapeChanged() {
    if (m_state && m_world) m_world->ColliderChanged(this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (m_state && m_world) m_world->Flush();
    // m_state is tested again because the physics world, a friend of this class, can change it
    // during the flush.
    return m_state && m_state->body ? m_state->body->rigidbody : nullptr;
}

Bounds Collider::WorldBounds() const {
    if (!m_state || !m_world) return Bounds(transform()->Position(), Vector3(0.0f));
    m_world->Flush();
    return m_world->ColliderBounds(*m_state);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Cleared before the early return, so a caller reusing `hit` doesn't keep an older result.
    hit = RaycastHit{};
    if (!m_state || !m_world) return false;
    m_world->Flush();
    return m_world->RaycastCollider(*m_state, ray, maxDistance, hit);
}

} // namespace Tallowmere::Engine
