#pragma once
// The 3D physics of one world, on Bullet: a world module created by the first body, collider or joint
// that needs it (or by a query). At each physics step it pushes transform changes, applies pending
// forces and moves, steps the simulation, writes the dynamic bodies back to their transforms and then
// sends the contact and trigger messages; after the frame's steps it writes interpolated poses.
// Backend only: components reach it through their World.

#include "engine/core/Bounds.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ray.h"
#include "engine/core/WorldModule.h"
#include "engine/physics/Backend/MessageDispatch.h"
#include "engine/physics/Backend/PhysicsState.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tallowmere::Engine {

class Collider;
class GameObject;
class Joint;
class Rigidbody;
class World;

namespace PhysicsDetail {
class DynamicsWorld;
class OverlapFilter;
} // namespace PhysicsDetail

class PhysicsWorld final : public WorldModule {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // The module of the world, made when missing.
    static PhysicsWorld* Of(World& world);

    void PhysicsStep(World& world, float step) override;
    void AfterPhysics(World& world) override;
    void Shutdown(World& world) override;

    // --- Components ---
    void AddBody(Rigidbody* rigidbody);
    void RemoveBody(Rigidbody* rigidbody);
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    // Geometry, trigger flag or centre changed.
    void ColliderChanged(Collider* collider);
    void MaterialChanged(Collider* collider);
    void AddJoint(Joint* joint);
    void RemoveJoint(Joint* joint);
    void JointChanged(Joint* joint);

    // --- Bodies (called by Rigidbody) ---
    void SetKinematic(PhysicsDetail::BodyState& body, bool kinematic);
    void MassChanged(PhysicsDetail::BodyState& body);
    void GravityChanged(PhysicsDetail::BodyState& body);
    void DetectionChanged(PhysicsDetail::BodyState& body);
    void InterpolationChanged(PhysicsDetail::BodyState& body);
    // Puts the body and its transform at the pose now.
    void Teleport(PhysicsDetail::BodyState& body, const Vector3& position, const Quaternion& rotation);
    // The transform-frame pose of the body in the simulation.
    void FramePose(const PhysicsDetail::BodyState& body, Vector3& position, Quaternion& rotation) const;

    // --- Queries ---
    // Applies structural changes (new, removed and changed colliders, bodies and joints).
    void Flush();
    // Flush, then push transform changes.
    void SyncTransforms();
    // Hits nearest first; `closestOnly` stops at the nearest one. Returns the number of hits written.
    int Raycast(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers, bool closestOnly,
                std::vector<RaycastHit>& out);
    bool RaycastCollider(const PhysicsDetail::ColliderState& collider, const Ray& ray, float maxDistance,
                         RaycastHit& hit) const;
    Bounds ColliderBounds(const PhysicsDetail::ColliderState& collider) const;

    size_t BodyCount() const { return m_bodies.size(); }
    size_t ColliderCount() const { return m_colliders.size(); }

private:
    using ContactRecord = PhysicsDetail::ContactRecord<btVector3>;
    struct Pair : PhysicsDetail::ContactPair<PhysicsDetail::ColliderState> {
        btVector3 impulse{0.0f, 0.0f, 0.0f}; // on a
    };

    // Structure.
    PhysicsDetail::BodyState* ResolveOwner(const PhysicsDetail::ColliderState& collider) const;
    void QueueAttach(PhysicsDetail::ColliderState& collider);
    void Attach(PhysicsDetail::ColliderState& collider);
    void Detach(PhysicsDetail::ColliderState& collider);
    void MarkBodyDirty(PhysicsDetail::BodyState& body);
    void RebuildBody(PhysicsDetail::BodyState& body);
    void BuildShape(PhysicsDetail::ColliderState& collider);
    void ComputeLocal(PhysicsDetail::ColliderState& collider, const PhysicsDetail::BodyState& body) const;
    btTransform StaticPose(const PhysicsDetail::ColliderState& collider) const;
    void AddStaticObject(PhysicsDetail::ColliderState& collider);
    void AddTriggerObject(PhysicsDetail::ColliderState& collider);
    void RemoveOwnObject(PhysicsDetail::ColliderState& collider);
    void AddBodyToWorld(PhysicsDetail::BodyState& body);
    void RemoveBodyFromWorld(PhysicsDetail::BodyState& body);
    void ApplyBodyType(PhysicsDetail::BodyState& body);
    void UpdateActorInfo(PhysicsDetail::BodyState& body);
    void RefreshFiltering();
    void RefilterObject(btCollisionObject* object);
    void BuildJoint(PhysicsDetail::JointState& joint);
    void DestroyJoint(PhysicsDetail::JointState& joint);
    // The body's centre of mass moved: its joints are rebuilt on their kept frames.
    void RefreshJoints(PhysicsDetail::BodyState& body);
    void UpdateListMembership(PhysicsDetail::BodyState& body);
    void UpdateMaterialFlags(btCollisionObject& object, bool custom);

    // Transforms.
    btTransform TransformFrame(const Transform* transform) const;
    btTransform CurrentFrame(const PhysicsDetail::BodyState& body) const;
    void SyncBody(PhysicsDetail::BodyState& body);
    void SyncChildColliders(PhysicsDetail::BodyState& body);
    void SyncStatic(PhysicsDetail::ColliderState& collider);
    void PlaceTriggers(PhysicsDetail::BodyState& body, const btTransform& frame);
    void WriteBack(PhysicsDetail::BodyState& body);
    void RecordTransform(PhysicsDetail::BodyState& body);
    void ResetInterpolation(PhysicsDetail::BodyState& body, const btTransform& frame);
    void ApplyMovesAndForces(PhysicsDetail::BodyState& body, float step);
    void ClampAngular(PhysicsDetail::BodyState& body);

    // Contacts.
    void ClampContinuous();
    void SweepContinuous();
    void ScanContacts();
    void DispatchMessages();
    PhysicsDetail::ColliderState* PointCollider(const btCollisionObject* object, int index) const;
    void ReleaseRetired();

    // Queries.
    btTransform ShapeWorld(const PhysicsDetail::ColliderState& collider) const;
    bool RayShape(const PhysicsDetail::ColliderState& collider, const btVector3& origin, const btVector3& dir,
                  float maxDistance, float& t, btVector3& normal) const;

    World& m_world;
    std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<PhysicsDetail::OverlapFilter> m_filter;
    std::unique_ptr<btSphereShape> m_placeholderShape; // bodies without solid colliders
    std::unique_ptr<PhysicsDetail::DynamicsWorld> m_dynamics;

    std::vector<std::unique_ptr<PhysicsDetail::BodyState>> m_bodies;
    std::vector<std::unique_ptr<PhysicsDetail::ColliderState>> m_colliders;
    std::vector<std::unique_ptr<PhysicsDetail::ColliderState>> m_retired;
    size_t m_retiredBeforeStep = 0;
    std::vector<std::unique_ptr<PhysicsDetail::JointState>> m_joints;
    std::vector<PhysicsDetail::ColliderState*> m_statics;
    std::vector<PhysicsDetail::ColliderState*> m_pending;
    std::vector<PhysicsDetail::BodyState*> m_dirtyBodies;
    std::vector<PhysicsDetail::BodyState*> m_continuous;
    std::vector<PhysicsDetail::BodyState*> m_interpolated;
    bool m_jointsDirty = false;

    std::vector<Pair> m_current;
    std::vector<Pair> m_previous;
    std::vector<ContactRecord> m_currentRecords;
    std::vector<ContactRecord> m_previousRecords;
    std::vector<Pair> m_swept;
    std::vector<PhysicsDetail::ColliderState*> m_sweepHits;
    std::vector<const btPersistentManifold*> m_predictive;
    Collision m_collision;
    std::vector<const btCollisionObject*> m_rayCandidates;
    std::vector<RaycastHit> m_rayScratch;

    Vector3 m_gravity{0.0f, -9.81f, 0.0f};
    uint32_t m_matrixVersion = 0;
    float m_lastStep = 0.02f;
    bool m_aabbsStale = false;
    bool m_dispatching = false;
    bool m_shutDown = false;
};

} // namespace Tallowmere::Engine
