#pragma once
// The 2D physics of one world, on Box2D: a world module created by the first 2D body or collider. At
// each physics step it pushes transform changes, steps the simulation, writes moving bodies back to
// their transforms and sends the 2D contact and trigger messages. Backend only.

#include "engine/core/Bounds.h"
#include "engine/core/MathTypes.h"
#include "engine/core/WorldModule.h"
#include "engine/physics/Backend/MessageDispatch.h"
#include "engine/physics/Backend/Physics2DState.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RaycastHit2D.h"

#include <memory>
#include <vector>

namespace Tallowmere::Engine {

class Collider2D;
class Rigidbody2D;
class World;

class PhysicsWorld2D final : public WorldModule {
public:
    explicit PhysicsWorld2D(World& world);
    // Defined out of line because Filter is only declared in this header, and unique_ptr needs the
    // complete type to delete it.
    ~PhysicsWorld2D() override;

    static PhysicsWorld2D* Of(World& world);

    void PhysicsStep(World& world, float step) override;
    void Shutdown(World& world) override;

    void AddBody(Rigidbody2D* rigidbody);
    void RemoveBody(Rigidbody2D* rigidbody);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void ColliderChanged(Collider2D* collider);
    // Mass, type, drag, gravity scale, rotation freeze or detection changed.
    void BodySettingsChanged(PhysicsDetail::Body2DState& body);
    // Takes degrees, while Box2D angles are in radians, so the value has to be converted on its
    // way to the body.
    void Teleport(PhysicsDetail::Body2DState& body, const Vector2& position, float degrees);

    void Flush();
    void SyncTransforms();
    int Raycast(const Vector2& origin, const Vector2& direction, float distance, LayerMask mask,
                bool hitTriggers, bool closestOnly, std::vector<RaycastHit2D>& out);
    bool OverlapPoint(const PhysicsDetail::Collider2DState& collider, const Vector2& point) const;
    Bounds ColliderBounds(const PhysicsDetail::Collider2DState& collider) const;

    float Step() const { return m_lastStep; }

private:
    using ContactRecord = PhysicsDetail::ContactRecord<b2Vec2>;
    using Pair = PhysicsDetail::ContactPair<PhysicsDetail::Collider2DState>;
    class Filter;

    PhysicsDetail::Body2DState* ResolveOwner(const PhysicsDetail::Collider2DState& collider) const;
    void QueueAttach(PhysicsDetail::Collider2DState& collider);
    void Attach(PhysicsDetail::Collider2DState& collider);
    void Detach(PhysicsDetail::Collider2DState& collider);
    void BuildFixtures(PhysicsDetail::Collider2DState& collider, b2Body* body, const b2Transform& local);
    void DestroyFixtures(PhysicsDetail::Collider2DState& collider);
    void RebuildBody(PhysicsDetail::Body2DState& body);
    void ApplyBodySettings(PhysicsDetail::Body2DState& body);
    void ApplyMass(PhysicsDetail::Body2DState& body);
    b2Transform RelativeTo(const Transform* frame, const Transform* transform) const;
    void SyncBody(PhysicsDetail::Body2DState& body, float step);
    void SyncStatic(PhysicsDetail::Collider2DState& collider);
    void WriteBack(PhysicsDetail::Body2DState& body);
    void RecordTransform(PhysicsDetail::Body2DState& body);
    void ScanContacts();
    void DispatchMessages();
    void RefreshFiltering();

    World& m_world;
    std::unique_ptr<Filter> m_filter;
    std::unique_ptr<b2World> m_box2d;
    std::vector<std::unique_ptr<PhysicsDetail::Body2DState>> m_bodies;
    std::vector<std::unique_ptr<PhysicsDetail::Collider2DState>> m_colliders;
    std::vector<std::unique_ptr<PhysicsDetail::Collider2DState>> m_retired;
    size_t m_retiredBeforeStep = 0;
    std::vector<PhysicsDetail::Collider2DState*> m_statics;
    std::vector<PhysicsDetail::Collider2DState*> m_pending;
    std::vector<Pair> m_current;
    std::vector<Pair> m_previous;
    std::vector<ContactRecord> m_currentRecords;
    std::vector<ContactRecord> m_previousRecords;
    Collision2D m_collision;
    Vector2 m_gravity{0.0f, -9.81f};
    uint32_t m_matrixVersion = 0;
    // Step() returns this 0.02 until another length is stored.
    float m_lastStep = 0.02f;
    bool m_shutDown = false;
};

} // namespace Tallowmere::Engine
