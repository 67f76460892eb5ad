#pragma once
// The base of the 3D colliders. A collider takes part in physics while it is enabled on an active
// object. It belongs to the nearest body on its object or above it; with no body above it, it is a
// static collider that follows its transform at every step. Colliders scale with their transform.
// A trigger collider does not collide: it reports overlaps through OnTriggerEnter, Stay and Exit.

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ray.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"

namespace Tallowmere::Engine {

class PhysicsWorld;
class Rigidbody;
namespace PhysicsDetail {
struct ColliderState;
}
template <class T>
class TypeBuilder;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    // The centre of the shape in the object's local space.
    const Vector3& Center() const { return m_center; }
    void SetCenter(const Vector3& center);
    // The shared surface material; null uses the default (friction 0.6, no bounce).
    PhysicMaterial* SharedMaterial() const { return m_material.Get(); }
    void SetSharedMaterial(PhysicMaterial* material);

    // The body this collider belongs to; null for a static collider (or one that takes no part).
    Rigidbody* AttachedRigidbody() const;
    // The world axis-aligned box around the collider where the physics world has it (empty, at the
    // object's position, when the collider takes no part).
    Bounds WorldBounds() const;
    // Casts the ray against this collider only, ignoring layers and the trigger flag.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The geometry in local space before scaling.
    virtual ColliderShape Shape() const = 0;

    // --- Handlers ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // --- Engine use ---
    PhysicsDetail::ColliderState* State() const { return m_state; }

    static void Reflect(TypeBuilder<Collider>& t);

protected:
    // Subclasses call this when their geometry changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    // For content ("sharedMaterial": "physics/ice.json").
    Ref<PhysicMaterial> MaterialRef() const { return m_material; }
    void SetMaterialRef(Ref<PhysicMaterial> material) { SetSharedMaterial(material.Get()); }

    PhysicsWorld* m_world = nullptr;
    PhysicsDetail::ColliderState* m_state = nullptr;
    Vector3 m_center{0.0f};
    Ref<PhysicMaterial> m_material;
    bool m_isTrigger = false;
};

} // namespace Tallowmere::Engine
