#include "engine/physics/Collider2D.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Backend/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tallowmere::Engine {

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
    t.Property("isTrigger", &Collider2D::IsTrigger, &Collider2D::SetIsTrigger);
    t.Property("offset", &Collider2D::Offset, &Collider2D::SetOffset);
    t.Property("sharedMaterial", &Collider2D::MaterialRef, &Collider2D::SetMaterialRef);
    t.Method("SetIsTrigger", &Collider2D::SetIsTrigger);
}

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::Awake() {
    if (World* world = gameObject()->GetWorld()) m_world = PhysicsWorld2D::Of(*world);
}

void Collider2D::OnEnable() {
    if (m_world) m_world->AddCollider(this);
}

void Collider2D::OnDisable() {
    if (m_world) m_world->RemoveCollider(this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    m_isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(const Vector2& offset) {
    m_offset = offset;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D* material) {
    m_material = material;
    // Unlike the 3D collider, a material change is reported as a shape change; there is no
    // separate call for it.
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (m_state && m_world) m_world->ColliderChanged(this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    if (m_state && m_world) m_world->Flush();
    // Read after the flush, which may have altered m_state or its body.
    return m_state && m_state->body ? m_state->body->rigidbody : nullptr;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    if (!m_state || !m_world) return false;
    m_world->Flush();
    return m_world->OverlapPoint(*m_state, point);
}

Bounds Collider2D::WorldBounds() const {
    if (!m_state || !m_world) return Bounds(transform()->Position(), Vector3(0.0f));
    m_world->Flush();
    return m_world->ColliderBounds(*m_state);
}

} // namespace Tallowmere::Engine
