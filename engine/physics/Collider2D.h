#pragma once
// The base of the 2D colliders. A 2D collider takes part while it is enabled on an active object; it
// belongs to the nearest 2D body on its object or above it, or is static. It scales with its transform
// (x and y). A trigger reports overlaps through OnTriggerEnter2D, Stay2D and Exit2D. As in Box2D, a
// contact or trigger needs at least one dynamic body.

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2DShape.h"
#include "engine/physics/PhysicsMaterial2D.h"

namespace Tallowmere::Engine {

class PhysicsWorld2D;
class Rigidbody2D;
namespace PhysicsDetail {
struct Collider2DState;
}
template <class T>
class TypeBuilder;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    const Vector2& Offset() const { return m_offset; }
    void SetOffset(const Vector2& offset);
    // Null uses the default (friction 0.4, no bounce).
    PhysicsMaterial2D* SharedMaterial() const { return m_material.Get(); }
    void SetSharedMaterial(PhysicsMaterial2D* material);

    Rigidbody2D* AttachedRigidbody() const;
    // Whether the world point lies inside the collider where the physics world has it.
    bool OverlapPoint(const Vector2& point) const;
    // The world box around the collider (z from its transform, no depth).
    Bounds WorldBounds() const;

    virtual Collider2DShape Shape() const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    PhysicsDetail::Collider2DState* State() const { return m_state; }

    static void Reflect(TypeBuilder<Collider2D>& t);

protected:
    void ShapeChanged();

private:
    friend class PhysicsWorld2D;

    // For content.
    Ref<PhysicsMaterial2D> MaterialRef() const { return m_material; }
    void SetMaterialRef(Ref<PhysicsMaterial2D> material) { SetSharedMaterial(material.Get()); }

    PhysicsWorld2D* m_world = nullptr;
    PhysicsDetail::Collider2DState* m_state = nullptr;
    Vector2 m_offset{0.0f};
    Ref<PhysicsMaterial2D> m_material;
    bool m_isTrigger = false;
};

} // namespace Tallowmere::Engine
