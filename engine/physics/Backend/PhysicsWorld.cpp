#include "engine/physics/Backend/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Backend/DynamicsWorld.h"
#include "engine/physics/Backend/OverlapFilter.h"
#include "engine/physics/Backend/RecordSetup.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine {

using namespace PhysicsDetail;

namespace {

// Bullet's friction and bounce for a new contact point, from the two colliders' materials.
float Combine(float a, float b, PhysicMaterialCombine mode) {
    // Average, like a value outside the enum, ends at the mean below the switch: 0.6 and 0.2 give
    // 0.4, where Multiply gives 0.12 and Minimum 0.2.
    switch (mode) {
    case PhysicMaterialCombine::Minimum:
        return std::min(a, b);
    case PhysicMaterialCombine::Multiply:
        return a * b;
    case PhysicMaterialCombine::Maximum:
        return std::max(a, b);
    case PhysicMaterialCombine::Average:
        break;
    }
    return (a + b) * 0.5f;
}

// The defaults stand for a collider without a material. Two of them combine to a friction of 0.6,
// the same as kDefaultObjectFriction yields for a pair, so a contact between such colliders
// behaves alike whether or not the callback runs for it.
struct MaterialValues {
    float friction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

// Goes from the shape to its collider's record through the user pointer that BuildShape sets. A
// shape without one, such as a compound, gets the defaults. The collider is read through its Ref,
// because a retired record can outlive the component.
MaterialValues MaterialOf(const btCollisionShape* shape) {
    MaterialValues values;
    auto* state = shape ? static_cast<const ColliderState*>(shape->getUserPointer()) : nullptr;
    if (!state) return values;
    const Collider* collider = state->ref.Get();
    const PhysicMaterial* material = collider ? collider->SharedMaterial() : nullptr;
    if (!material) return values;
    // Negative friction counts as 0 and bounce is held within 0 to 1, so each combine mode stays
    // in range too.
    values.friction = std::max(0.0f, material->friction);
    values.bounciness = std::clamp(material->bounciness, 0.0f, 1.0f);
    values.frictionCombine = material->frictionCombine;
    values.bounceCombine = material->bounceCombine;
    return values;
}

// Bullet calls this for an added contact point when at least one of the two objects has the custom
// material flag. For a compound body the wrapper holds the child shape that was hit, so each child
// collider brings its own material.
bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                    const btCollisionObjectWrapper* wrap1, int, int) {
    MaterialValues m0 = MaterialOf(wrap0->getCollisionShape());
    MaterialValues m1 = MaterialOf(wrap1->getCollisionShape());
    // When the materials ask for different modes, the one with the larger enum value wins, so
    // reordering the enumerators would change how contacts behave.
    point.m_combinedFriction =
        Combine(m0.friction, m1.friction, std::max(m0.frictionCombine, m1.frictionCombine));
    point.m_combinedRestitution =
        Combine(m0.bounciness, m1.bounciness, std::max(m0.bounceCombine, m1.bounceCombine));
    return true;
}

// Children of compound bodies follow the layer matrix one by one.
bool ChildPairCollides(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    // A body's ActorInfo merges the layers of its solid colliders, so the broad phase keeps a pair
    // of bodies as soon as one combination may collide. This test then drops the children whose
    // own layers must not meet.
    auto* a = static_cast<const ColliderState*>(shape0->getUserPointer());
    auto* b = static_cast<const ColliderState*>(shape1->getUserPointer());
    // A shape without a record has no layer to test, so the pair is kept.
    if (!a || !b) return true;
    return Physics::GetLayerCollisionMask(a->layer).Contains(b->layer);
}

void InstallCallbacks() {
    // These are globals of Bullet, shared by every Bullet world in the process. A second
    // PhysicsWorld installs the same functions again, which changes nothing.
    gContactAddedCallback = &OnContactAdded;
    gCompoundChildShapePairCallback = &ChildPairCollides;
    gCompoundCompoundChildShapePairCallback = &ChildPairCollides;
}

// Every object joins with group 1 and this full mask, so Bullet's groups separate nothing and
// OverlapFilter alone decides which pairs are kept.
constexpr int kAllFilter = -1;
// Colliders without a material: Bullet multiplies the two frictions, so each side gets the square root
// of the default and a contact gets the default; colliders with a material get theirs per contact point.
const float kDefaultObjectFriction = std::sqrt(0.6f);

// Removes the first match and keeps the order of the rest, which the lists sorted by id depend on.
// A value that is not in the list is ignored.
template <class T>
void EraseValue(std::vector<T*>& list, const T* value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

float MinComponent(const btVector3& v) {
    return std::min(v.x(), std::min(v.y(), v.z()));
}

} // namespace

// --- Life
// ---------------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : m_world(world) {
    InstallCallbacks();
    m_configuration = std::make_unique<btDefaultCollisionConfiguration>();
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_configuration.get());
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // Bullet keeps plain pointers to these four parts and frees none of them, so they are owned
    // here and must outlive the dynamics world.
    m_dynamics = std::make_unique<DynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                 m_configuration.get());
    m_filter = std::make_unique<OverlapFilter>();
    m_dynamics->getPairCache()->setOverlapFilterCallback(m_filter.get());
    // Static colliders are updated when they move; the others by the step.
    m_dynamics->setForceUpdateAllAabbs(false);
    m_gravity = Physics::gravity;
    m_dynamics->setGravity(ToBt(m_gravity));
    m_matrixVersion = Physics::LayerMatrixVersion();
    // Bullet wants a shape for each body; this one serves those without solid colliders. Such a
    // body has layer bits and mask of 0, so the filter never pairs the little sphere with
    // anything.
    m_placeholderShape = std::make_unique<btSphereShape>(0.05f);
}

PhysicsWorld::~PhysicsWorld() {
    Shutdown(m_world);
}

PhysicsWorld* PhysicsWorld::Of(World& world) {
    return world.GetOrAddModule<PhysicsWorld>();
}

void PhysicsWorld::Shutdown(World&) {
    // Both the world's shutdown and the destructor come here, and the second call must find
    // nothing to do. The flag also turns AddBody, AddCollider, AddJoint and Flush into no-ops from
    // now on.
    if (m_shutDown) return;
    m_shutDown = true;
    // Constraints hold references to rigid bodies, so they leave Bullet before the bodies do.
    for (auto& joint : m_joints)
        DestroyJoint(*joint);
    // Objects that outlived the world's last rounds of destruction may be gone already.
    for (auto& joint : m_joints)
        if (joint->ref.Get()) joint->joint->m_state = nullptr;
    m_joints.clear();
    for (auto& collider : m_colliders) {
        // The object has to be out of Bullet's world before the record, which owns both object and
        // shape, is freed below.
        RemoveOwnObject(*collider);
        if (collider->collider && collider->ref.Get()) collider->collider->m_state = nullptr;
    }
    for (auto& body : m_bodies) {
        RemoveBodyFromWorld(*body);
        if (body->ref.Get()) body->rigidbody->m_state = nullptr;
    }
    m_current.clear();
    m_previous.clear();
    // The lists of plain pointers are emptied before the records they point to are destroyed.
    m_statics.clear();
    m_pending.clear();
    m_dirtyBodies.clear();
    m_continuous.clear();
    m_interpolated.clear();
    m_colliders.clear();
    m_retired.clear();
    m_bodies.clear();
}

// --- Bodies ---------------------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody* rigidbody) {
    if (m_shutDown || rigidbody->m_state) return;
    if (AnotherBodyActs(
            rigidbody, [](Rigidbody* other) { return other->m_state != nullptr; }, "rigid body"))
        return;
    auto state = std::make_unique<BodyState>();
    BodyState& b = *state;
    TakeComponent(b, &BodyState::rigidbody, rigidbody);
    b.kinematic = rigidbody->m_isKinematic;
    b.info.body = &b;
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody->m_mass, nullptr, m_placeholderShape.get(),
                                                  btVector3(1, 1, 1));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.info);
    b.body->setCenterOfMassTransform(TransformFrame(b.transform));
    b.body->setLinearVelocity(ToBt(rigidbody->m_velocity));
    b.body->setAngularVelocity(ToBt(rigidbody->m_angularVelocity));
    m_bodies.push_back(std::move(state));
    rigidbody->m_state = &b;

    // Colliders below that belonged to a body further up (or were static) come to this one.
    std::vector<Collider*> colliders;
    b.object->GetComponentsInChildren<Collider>(colliders);
    for (Collider* collider : colliders)
        if (collider->m_state) QueueAttach(*collider->m_state);
    MarkBodyDirty(b);
    m_jointsDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* rigidbody) {
    BodyState* state = rigidbody->m_state;
    if (!state) return;
    BodyState& b = *state;
    // A body that comes back starts at rest.
    rigidbody->m_velocity = Vector3(0.0f);
    rigidbody->m_angularVelocity = Vector3(0.0f);

    // The loop runs over a copy because DestroyJoint erases the joint from b.joints.
    for (JointState* joint : std::vector<JointState*>(b.joints))
        DestroyJoint(*joint);
    m_jointsDirty = true;
    // Also a copy, since Detach erases from b.colliders. The colliders are queued again to find a
    // body further up or become static; they can't resolve to this one, because m_state is cleared
    // before the next Flush.
    for (ColliderState* collider : std::vector<ColliderState*>(b.colliders)) {
        Detach(*collider);
        if (!m_world.IsShuttingDown()) QueueAttach(*collider);
    }
    RemoveBodyFromWorld(b);
    // This has to come after the colliders have left: each Detach marks the body dirty and may
    // list it again, and a leftover entry would make Flush use a freed record.
    EraseValue(m_dirtyBodies, &b);
    EraseValue(m_continuous, &b);
    EraseValue(m_interpolated, &b);
    rigidbody->m_state = nullptr;
    auto it = std::find_if(m_bodies.begin(), m_bodies.end(), [&](const auto& p) { return p.get() == &b; });
    if (it != m_bodies.end()) m_bodies.erase(it);
}

void PhysicsWorld::MarkBodyDirty(BodyState& body) {
    // The flag alone is not enough, because a new record starts with shapeDirty set without being
    // in the list. The search also keeps a body from being listed twice.
    if (body.shapeDirty &&
        std::find(m_dirtyBodies.begin(), m_dirtyBodies.end(), &body) != m_dirtyBodies.end())
        return;
    body.shapeDirty = true;
    m_dirtyBodies.push_back(&body);
}

void PhysicsWorld::AddBodyToWorld(BodyState& b) {
    if (b.inWorld) return;
    m_dynamics->addRigidBody(b.body.get(), 1, kAllFilter);
    b.inWorld = true;
}

void PhysicsWorld::RemoveBodyFromWorld(BodyState& b) {
    if (!b.inWorld) return;
    // Constraints on the body stay registered in Bullet, so taking it out for a moment and putting
    // it back doesn't cost it its joints.
    m_dynamics->removeRigidBody(b.body.get());
    b.inWorld = false;
}

void PhysicsWorld::ApplyBodyType(BodyState& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT);
    bool custom = false;
    // One solid collider with a material switches the callback on for the whole body; its siblings
    // without a material then get the defaults from MaterialValues. Triggers have no contact
    // response and don't count.
    for (const ColliderState* c : b.colliders)
        custom |= !c->isTrigger && c->hasMaterial;
    flags = custom ? flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK
                   : flags & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    body.setFriction(kDefaultObjectFriction);
    body.setRestitution(0.0f);
    if (b.kinematic) {
        // Zero mass makes the body immovable for forces and contacts. setMassProps also marks a
        // massless body as static, so the collision flags are written after it to leave the body
        // kinematic instead.
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(flags);
        body.setMassProps(rb.m_mass, b.localInertia);
        // Forcing matters here: plain setActivationState is ignored once the kinematic branch has
        // set DISABLE_DEACTIVATION, and a body turned dynamic could then never sleep.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
    body.updateInertiaTensor();
    rb.ApplyDamping();
    rb.ApplySleepThreshold();
    rb.ApplyFactors();
    rb.ApplyContinuous();
    // The flag must be set before the body joins the world, because addRigidBody gives the world's
    // gravity to each dynamic body that lacks it.
    int bodyFlags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!rb.m_useGravity) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(bodyFlags);
    body.setGravity(rb.m_useGravity && !b.kinematic ? ToBt(m_gravity) : btVector3(0, 0, 0));
    UpdateActorInfo(b);
}

void PhysicsWorld::UpdateActorInfo(BodyState& b) {
    uint32_t layers = 0;
    uint32_t mask = 0;
    // The bits of all solid colliders are merged: layers 3 and 5 give 8 | 32 = 40. Triggers are
    // left out because each has its own collision object and ActorInfo; they only take over
    // whether the body is dynamic. With no solid collider both masks stay 0.
    for (ColliderState* c : b.colliders) {
        c->info.dynamic = !b.kinematic;
        if (c->isTrigger) continue;
        layers |= 1u << c->layer;
        mask |= Physics::GetLayerCollisionMask(c->layer).value;
    }
    b.info.layerBits = layers;
    b.info.collideMask = mask;
    b.info.dynamic = !b.kinematic;
    b.info.trigger = false;
}

void PhysicsWorld::SetKinematic(BodyState& b, bool kinematic) {
    if (b.kinematic == kinematic) return;
    Rigidbody& rb = *b.rigidbody;
    if (kinematic) {
        // The velocity it had is kept for when it becomes dynamic again.
        rb.m_velocity = FromBt(b.body->getLinearVelocity());
        rb.m_angularVelocity = FromBt(b.body->getAngularVelocity());
    }
    b.kinematic = kinematic;
    if (!b.built) return; // the first build applies it
    // The filter looks at info.dynamic only when a pair appears. The body therefore leaves the
    // world here and returns at the end, when its new type, pose and velocity are in place.
    RemoveBodyFromWorld(b);
    ApplyBodyType(b);
    // The switch is a fresh start from the transform: no velocity from the old pose, no interpolation
    // across it.
    btTransform frame = TransformFrame(b.transform);
    b.body->setCenterOfMassTransform(frame * b.com);
    b.body->setInterpolationWorldTransform(frame * b.com);
    if (!kinematic) {
        // Multiplying by the factors drops the part of the kept velocity that lies along an axis
        // whose factor is 0.
        b.body->setLinearVelocity(ToBt(rb.m_velocity) * b.body->getLinearFactor());
        b.body->setAngularVelocity(ToBt(rb.m_angularVelocity) * b.body->getAngularFactor());
        ClampAngular(b);
    }
    ResetInterpolation(b, frame);
    RecordTransform(b);
    PlaceTriggers(b, frame);
    for (ColliderState* c : b.colliders)
        if (c->ownObject) RefilterObject(c->ownObject.get());
    AddBodyToWorld(b);
    UpdateListMembership(b);
}

void PhysicsWorld::MassChanged(BodyState& b) {
    // Inertia grows with the mass for the same shapes.
    if (b.inertiaMass > 0.0f) b.localInertia *= b.rigidbody->m_mass / b.inertiaMass;
    // Remembering the mass lets the next change scale correctly: an inertia of 2 made for mass 4
    // becomes 5 at mass 10, and a later change starts from 10.
    b.inertiaMass = b.rigidbody->m_mass;
    // A kinematic body keeps zero mass in Bullet. The scaled inertia waits in the record until
    // ApplyBodyType uses it.
    if (b.kinematic) return;
    b.body->setMassProps(b.rigidbody->m_mass, b.localInertia);
    b.body->updateInertiaTensor();
    // Gravity is stored as a force in Bullet.
    GravityChanged(b);
}

void PhysicsWorld::GravityChanged(BodyState& b) {
    Rigidbody& rb = *b.rigidbody;
    int bodyFlags = b.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!rb.m_useGravity) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
    b.body->setFlags(bodyFlags);
    b.body->setGravity(rb.m_useGravity && !b.kinematic ? ToBt(m_gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::DetectionChanged(BodyState& b) {
    b.rigidbody->ApplyContinuous();
    UpdateListMembership(b);
}

void PhysicsWorld::InterpolationChanged(BodyState& b) {
    ResetInterpolation(b, CurrentFrame(b));
    UpdateListMembership(b);
}

void PhysicsWorld::UpdateListMembership(BodyState& b) {
    // Both lists hold only dynamic bodies that are in the world, so call this after a change of
    // type, setting or membership, and after AddBodyToWorld rather than before it.
    bool continuous = !b.kinematic && b.rigidbody->m_detection == CollisionDetection::Continuous && b.inWorld;
    bool interpolated =
        !b.kinematic && b.rigidbody->m_interpolation != RigidbodyInterpolation::None && b.inWorld;
    bool inContinuous = std::find(m_continuous.begin(), m_continuous.end(), &b) != m_continuous.end();
    bool inInterpolated = std::find(m_interpolated.begin(), m_interpolated.end(), &b) != m_interpolated.end();
    auto byId = [](const BodyState* x, const BodyState* y) { return x->id < y->id; };
    if (continuous && !inContinuous) {
        // Inserting at the upper bound keeps the list sorted by id: 7 goes between 5 and 9. Bodies
        // are thus visited in creation order, whatever order they were switched on in.
        m_continuous.insert(std::upper_bound(m_continuous.begin(), m_continuous.end(), &b, byId), &b);
    } else if (!continuous && inContinuous) {
        EraseValue(m_continuous, &b);
    }
    if (interpolated && !inInterpolated) {
        m_interpolated.insert(std::upper_bound(m_interpolated.begin(), m_interpolated.end(), &b, byId), &b);
    } else if (!interpolated && inInterpolated) {
        EraseValue(m_interpolated, &b);
    }
}

void PhysicsWorld::Teleport(BodyState& b, const Vector3& position, const Quaternion& rotation) {
    b.transform->SetPositionAndRotation(position, rotation);
    // The frame is read back from the transform just written, so that Bullet's body and the
    // transform hold the same pose.
    btTransform frame = TransformFrame(b.transform);
    b.body->setCenterOfMassTransform(frame * b.com);
    // For a kinematic body setCenterOfMassTransform stores the old pose as the interpolation pose,
    // from which Bullet derives the body's velocity. Overwriting it keeps a teleport from counting
    // as a very fast move.
    b.body->setInterpolationWorldTransform(frame * b.com);
    if (!b.kinematic) b.body->activate(true);
    // The broad phase learns of the new place at once instead of at the next step.
    if (b.inWorld) m_dynamics->updateSingleAabb(b.body.get());
    ResetInterpolation(b, frame);
    RecordTransform(b);
    PlaceTriggers(b, frame);
    SyncChildColliders(b);
}

void PhysicsWorld::FramePose(const BodyState& b, Vector3& position, Quaternion& rotation) const {
    // Since bodyWorld = frame x com, the frame is bodyWorld x comInverse. Without rotation, a body
    // at height 3 whose centre of mass lies 1 above its transform gives a frame at height 2.
    btTransform frame = b.body->getWorldTransform() * b.comInverse;
    position = FromBt(frame.getOrigin());
    rotation = FromBt(frame.getRotation());
}

// --- Colliders ------------------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* collider) {
    if (m_shutDown || collider->m_state) return;
    auto state = std::make_unique<ColliderState>();
    ColliderState& c = *state;
    TakeComponent(c, &ColliderState::collider, collider);
    c.info.trigger = collider->m_isTrigger;
    c.isTrigger = collider->m_isTrigger;
    c.layer = c.object->Layer();
    m_colliders.push_back(std::move(state));
    collider->m_state = &c;
    QueueAttach(c);
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    ColliderState* state = collider->m_state;
    if (!state) return;
    ColliderState& c = *state;
    Detach(c);
    if (c.pending) EraseValue(m_pending, &c);
    c.pending = false;
    c.retired = true;
    collider->m_state = nullptr;
    auto it =
        std::find_if(m_colliders.begin(), m_colliders.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != m_colliders.end()) {
        // The record moves to m_retired without changing its address. Bullet may still use its
        // shape, since the owning body keeps its old shape until the next rebuild; freeing the
        // record here would leave that body with a dangling pointer.
        m_retired.push_back(std::move(*it));
        m_colliders.erase(it);
    }
}

void PhysicsWorld::ColliderChanged(Collider* collider) {
    ColliderState* c = collider->m_state;
    if (!c) return;
    c->shapeDirty = true;
    if (c->isTrigger != collider->m_isTrigger) {
        // Solid and trigger colliders live in different places, in the body's shape or in an
        // object of their own, so the collider leaves its old place completely before the flag
        // changes.
        Detach(*c);
        c->isTrigger = collider->m_isTrigger;
        c->info.trigger = c->isTrigger;
    }
    QueueAttach(*c);
}

void PhysicsWorld::MaterialChanged(Collider* collider) {
    ColliderState* c = collider->m_state;
    if (!c) return;
    c->hasMaterial = collider->SharedMaterial() != nullptr;
    if (c->ownObject) UpdateMaterialFlags(*c->ownObject, c->hasMaterial);
    if (c->body && !c->isTrigger) {
        // The flag belongs to the whole body, so it is worked out again from all solid colliders:
        // another one may still need the callback after this one lost its material.
        bool custom = false;
        for (const ColliderState* other : c->body->colliders)
            custom |= !other->isTrigger && other->hasMaterial;
        UpdateMaterialFlags(*c->body->body, custom);
    }
}

void PhysicsWorld::UpdateMaterialFlags(btCollisionObject& object, bool custom) {
    int flags = object.getCollisionFlags();
    object.setCollisionFlags(custom ? flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK
                                    : flags & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // These values count only for contacts without the callback, which overwrites both per contact
    // point.
    object.setFriction(kDefaultObjectFriction);
    object.setRestitution(0.0f);
}

void PhysicsWorld::QueueAttach(ColliderState& c) {
    // One entry is enough however many changes arrive before Flush, because Attach reads the
    // collider's settings when it runs.
    if (c.pending) return;
    c.pending = true;
    m_pending.push_back(&c);
}

BodyState* PhysicsWorld::ResolveOwner(const ColliderState& c) const {
    // The search starts at the collider's own object and goes up, so the nearest body wins. A
    // rigid body without a record is passed over; null means that the collider is static.
    for (Transform* t = c.transform; t; t = t->Parent()) {
        for (const auto& component : t->gameObject()->Components()) {
            auto* rb = dynamic_cast<Rigidbody*>(component.get());
            if (rb && rb->m_state) return rb->m_state;
        }
    }
    return nullptr;
}

void PhysicsWorld::Attach(ColliderState& c) {
    BodyState* owner = ResolveOwner(c);
    int layer = c.object->Layer();
    bool sameLayer = layer == c.layer;
    // A collider may be queued without being concerned, for example when a body appears above its
    // present owner. It then keeps its place, and its body is spared a rebuild. The layer counts
    // because the filter bits come from it.
    if (c.attached && c.body == owner && !c.shapeDirty && sameLayer) return;
    Detach(c);
    c.layer = layer;
    c.hasMaterial = c.collider->SharedMaterial() != nullptr;
    BuildShape(c);
    c.body = owner;
    if (owner) {
        c.onBodyObject = c.object == owner->object;
        owner->colliders.push_back(&c);
        c.attached = true;
        MarkBodyDirty(*owner);
        // Trigger objects are made when the body is rebuilt.
    } else {
        c.onBodyObject = false;
        AddStaticObject(c);
        c.attached = true;
        m_statics.push_back(&c);
    }
}

void PhysicsWorld::Detach(ColliderState& c) {
    if (!c.attached) return;
    if (c.body) {
        BodyState& b = *c.body;
        EraseValue(b.colliders, &c);
        RemoveOwnObject(c);
        c.childIndex = -1;
        // A trigger's object is gone at this point, but a solid collider leaves Bullet only when
        // the rebuild gives the body a new shape.
        MarkBodyDirty(b);
        c.body = nullptr;
    } else {
        RemoveOwnObject(c);
        EraseValue(m_statics, &c);
    }
    c.attached = false;
}

void PhysicsWorld::RemoveOwnObject(ColliderState& c) {
    if (!c.ownObject) return;
    // Bullet's world holds a plain pointer to the object, so it must let go of it before the
    // object is freed.
    m_dynamics->removeCollisionObject(c.ownObject.get());
    c.ownObject.reset();
}

void PhysicsWorld::AddStaticObject(ColliderState& c) {
    c.info.body = nullptr;
    c.info.trigger = c.isTrigger;
    c.info.dynamic = false;
    // One bit per layer: layer 3 gives 8. The filter tests this bit against the other object's
    // mask.
    c.info.layerBits = 1u << c.layer;
    c.info.collideMask = Physics::GetLayerCollisionMask(c.layer).value;
    c.ownObject = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.ownObject;
    o.setCollisionShape(c.shape.get());
    o.setUserPointer(&c.info);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    UpdateMaterialFlags(o, c.hasMaterial);
    // Triggers keep testing sleeping bodies that rest in them; solid statics sleep like Bullet's own.
    o.forceActivationState(c.isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Shape, user pointer, flags and pose are all set before the object is added, because joining
    // the broad phase can create pairs right away and the filter reads the user pointer to judge
    // them.
    o.setWorldTransform(StaticPose(c));
    m_dynamics->addCollisionObject(&o, 1, kAllFilter);
    // The version is taken together with the pose, so a different version later means that the
    // transform has moved since.
    c.seenVersion = c.transform->WorldVersion();
}

void PhysicsWorld::AddTriggerObject(ColliderState& c) {
    BodyState& b = *c.body;
    c.info.body = &b;
    c.info.trigger = true;
    c.info.dynamic = !b.kinematic;
    c.info.layerBits = 1u << c.layer;
    c.info.collideMask = Physics::GetLayerCollisionMask(c.layer).value;
    c.ownObject = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.ownObject;
    o.setCollisionShape(c.shape.get());
    o.setUserPointer(&c.info);
    // The trigger follows its body by being placed, not by forces, hence kinematic; without
    // contact response it reports overlaps but pushes nothing.
    o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    o.forceActivationState(DISABLE_DEACTIVATION);
    // The pose is derived from the body's frame, so RebuildBody must have posed the body before it
    // calls this.
    o.setWorldTransform(CurrentFrame(b) * c.local);
    m_dynamics->addCollisionObject(&o, 1, kAllFilter);
}

btTransform PhysicsWorld::StaticPose(const ColliderState& c) const {
    ColliderShape shape = c.collider->Shape();
    // Hull points are relative to the transform's origin, while the other shapes are centred on
    // shape.center. With position (0,5,0), scale 2 and centre (0,1,0), an unrotated box sits at
    // (0,7,0). The scale itself goes into the shape's dimensions, as a Bullet transform can't
    // carry it.
    Vector3 origin = c.kind == ColliderShape::Kind::ConvexMesh ? c.transform->Position()
                                                               : c.transform->TransformPoint(shape.center);
    return MakeBtTransform(origin, c.transform->Rotation());
}

void PhysicsWorld::ComputeLocal(ColliderState& c, const BodyState& b) const {
    // Both poses come from the transforms, not from the simulated body, so the offset is the one
    // the hierarchy defines. An unrotated body at x = 2 with a collider at x = 5 gives a local x
    // of 3.
    btTransform bodyFrame = TransformFrame(b.transform);
    btTransform world = StaticPose(c);
    c.local = bodyFrame.inverseTimes(world);
}

void PhysicsWorld::BuildShape(ColliderState& c) {
    // A mirrored axis counts by its size only: a scale of -2 gives the same dimensions as 2.
    Vector3 scale = glm::abs(c.transform->LossyScale());
    // A shape is kept while neither the settings nor the world scale changed. RebuildBody relies
    // on this, as it calls BuildShape for each of its colliders every time.
    if (!c.shapeDirty && c.shape && scale == c.scale) return;
    c.shapeDirty = false;
    c.scale = scale;
    ColliderShape d = c.collider->Shape();
    c.kind = d.kind;
    constexpr float kMin = 1e-4f;
    std::unique_ptr<btCollisionShape> shape;
    switch (d.kind) {
    case ColliderShape::Kind::Box: {
        // The floor keeps a flat box valid: size (2,0,1) at scale 1 gives half extents of 1,
        // 0.0001 and 0.5.
        btVector3 half = ToBt(glm::max(glm::abs(d.size) * scale * 0.5f, Vector3(kMin)));
        auto box = std::make_unique<btBoxShape>(half);
        // Bullet takes a box's margin from the inside, so it must stay below the smallest half
        // extent: 0.05 gives a margin of 0.025 instead of 0.04.
        box->setMargin(std::min(0.04f, 0.5f * MinComponent(half)));
        c.halfExtents = half;
        c.volume = 8.0f * half.x() * half.y() * half.z();
        shape = std::move(box);
        break;
    }
    case ColliderShape::Kind::Sphere: {
        // A sphere can't be stretched, so the largest axis scale applies: radius 0.5 at scale
        // (1,3,2) becomes 1.5.
        float r = std::max(std::abs(d.radius) * std::max(scale.x, std::max(scale.y, scale.z)), kMin);
        shape = std::make_unique<btSphereShape>(r);
        c.radius = r;
        c.volume = 4.18879f * r * r * r;
        break;
    }
    case ColliderShape::Kind::Capsule: {
        int axis = std::clamp(d.direction, 0, 2);
        // The radius follows the larger of the two scales across the capsule's axis, while the
        // height follows the scale along it.
        float side = 0.0f;
        for (int i = 0; i < 3; ++i)
            if (i != axis) side = std::max(side, scale[i]);
        float r = std::max(std::abs(d.radius) * side, kMin);
        float h = std::abs(d.height) * scale[axis];
        // Bullet wants the distance between the cap centres, so both caps come off the full
        // height: height 2 with radius 0.5 leaves 1. A capsule no taller than its diameter leaves
        // 0 and becomes a sphere.
        float cylinder = std::max(0.0f, h - 2.0f * r);
        if (axis == 0) {
            shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        } else if (axis == 2) {
            shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        } else {
            shape = std::make_unique<btCapsuleShape>(r, cylinder);
        }
        c.radius = r;
        c.halfHeight = cylinder * 0.5f;
        c.axis = axis;
        c.volume = 3.14159265f * r * r * cylinder + 4.18879f * r * r * r;
        break;
    }
    case ColliderShape::Kind::ConvexMesh: {
        std::vector<btVector3> points;
        if (d.points)
            for (const Vector3& p : *d.points)
                points.push_back(ToBt(p * scale));
        // Fewer than four points enclose no volume. A shape is still built, so the code after it
        // always has one; an empty list gets a single point at the origin, because &points[0] is
        // used below.
        if (points.size() < 4) {
            Log::Warning("The mesh collider of '" + c.object->Name() + "' has fewer than four points",
                         c.collider);
            if (points.empty()) points.emplace_back(0.0f, 0.0f, 0.0f);
        }
        // Two hulls are made: the exact one supplies the planes for ray casts, the shrunk one the
        // collision shape.
        btConvexHullComputer exact;
        exact.compute(&points[0].x(), sizeof(btVector3), static_cast<int>(points.size()), 0.0f, 0.0f);
        btVector3 lo = points[0], hi = points[0];
        for (const btVector3& p : points) {
            lo.setMin(p);
            hi.setMax(p);
        }
        btVector3 extent = hi - lo;
        // The margin shrinks with the thinnest side: an extent of 0.2 gives 0.02, and from 0.4 on
        // it stays at 0.04. A flat point set gets 0.
        float margin = std::min(0.04f, 0.1f * std::max(MinComponent(extent), 0.0f));
        // Bullet adds the margin around a hull, so the hull is first pulled in by as much to keep
        // the outer size close to the mesh. The call returns the shrink it really applied, which
        // the clamp may have made smaller than asked.
        btConvexHullComputer shrunk;
        float shrink = margin > 0.0f ? shrunk.compute(&points[0].x(), sizeof(btVector3),
                                                      static_cast<int>(points.size()), margin, 0.25f)
                                     : 0.0f;
        // If nothing could be shrunk, the exact hull is used with a margin of 0, which keeps the
        // size right.
        const btConvexHullComputer& used = shrink > 0.0f ? shrunk : exact;
        auto hull = std::make_unique<btConvexHullShape>();
        for (int i = 0; i < used.vertices.size(); ++i)
            hull->addPoint(used.vertices[i], false);
        if (used.vertices.size() == 0) hull->addPoint(points[0], false);
        // The points were added without updating the bounds, so they are computed once here.
        hull->recalcLocalAabb();
        hull->setMargin(shrink > 0.0f ? shrink : 0.0f);
        c.planes.clear();
        for (int f = 0; f < exact.faces.size(); ++f) {
            // Three successive vertices of the face give its plane. With w = -n.a the value n.x +
            // w is 0 on the face: a face at x = 1 with normal (1,0,0) gets w = -1, so the origin
            // yields -1, which is inside.
            const btConvexHullComputer::Edge* edge = &exact.edges[exact.faces[f]];
            btVector3 a = exact.vertices[edge->getSourceVertex()];
            btVector3 b = exact.vertices[edge->getTargetVertex()];
            btVector3 cc = exact.vertices[edge->getNextEdgeOfFace()->getTargetVertex()];
            btVector3 n = (b - a).cross(cc - a);
            // Nearly collinear vertices give no usable normal, and normalizing it would divide by
            // about zero.
            if (n.length2() < 1e-20f) continue;
            n.normalize();
            c.planes.emplace_back(n.x(), n.y(), n.z(), -n.dot(a));
        }
        // A rough estimate, half the bounding box, is enough to weigh this collider's share of the
        // body's mass. The floor keeps the total volume above 0 when RebuildBody divides by it.
        c.volume = std::max(extent.x() * extent.y() * extent.z() * 0.5f, 1e-9f);
        shape = std::move(hull);
        break;
    }
    }
    // MaterialOf and ChildPairCollides find the collider through this pointer, so each new shape
    // needs it.
    shape->setUserPointer(&c);
    // A collider in use has its shape swapped while out of the world.
    bool hadObject = c.ownObject != nullptr;
    if (hadObject) m_dynamics->removeCollisionObject(c.ownObject.get());
    c.shape = std::move(shape);
    if (hadObject) {
        c.ownObject->setCollisionShape(c.shape.get());
        m_dynamics->addCollisionObject(c.ownObject.get(), 1, kAllFilter);
    }
}

// --- Body shape -----------------------------------------------------------------------------------------

void PhysicsWorld::RebuildBody(BodyState& b) {
    // Cleared before the work starts: RefreshJoints at the end reaches BuildJoint, which rebuilds
    // any body still marked dirty and would otherwise come back here.
    b.shapeDirty = false;
    Rigidbody& rb = *b.rigidbody;
    // A built body keeps its simulated pose (the sync that follows sees any teleport); a new one starts
    // from its transform.
    bool first = !b.built;
    btTransform frame = first ? TransformFrame(b.transform) : CurrentFrame(b);
    btVector3 velocity = b.body->getLinearVelocity();
    btVector3 angular = b.body->getAngularVelocity();
    // The body is taken out before its colliders' shapes, inertia and centre of mass are replaced.
    RemoveBodyFromWorld(b);

    // Sorting by id makes the order of the children independent of the order in which the
    // colliders were attached.
    std::sort(b.colliders.begin(), b.colliders.end(),
              [](const ColliderState* x, const ColliderState* y) { return x->id < y->id; });
    std::vector<ColliderState*> solids;
    b.hasChildColliders = false;
    for (ColliderState* c : b.colliders) {
        c->layer = c->object->Layer();
        BuildShape(*c);
        ComputeLocal(*c, b);
        c->seenVersion = c->transform->WorldVersion();
        c->childIndex = -1;
        if (!c->onBodyObject) b.hasChildColliders = true;
        if (!c->isTrigger) solids.push_back(c);
    }
    b.solidCount = static_cast<int>(solids.size());

    const btTransform oldCom = b.com;
    btCollisionShape* shape = m_placeholderShape.get();
    btVector3 inertia;
    b.compound.reset();
    if (solids.empty()) {
        b.com = btTransform::getIdentity();
        // A body without colliders still falls; it gets the inertia of a unit cube.
        inertia = btVector3(1, 1, 1) * (rb.m_mass / 6.0f);
    } else if (solids.size() == 1) {
        shape = solids[0]->shape.get();
        // A single collider is used directly, without a compound, so Bullet's body frame moves
        // onto the shape's frame. A sphere centred 1 above the object puts com at (0,1,0).
        b.com = solids[0]->local;
        shape->calculateLocalInertia(rb.m_mass, inertia);
    } else {
        // The trial compound only serves for measuring. The mass is shared out by volume: 10 over
        // volumes of 1 and 4 gives 2 and 8. From these Bullet finds the centre of mass and the
        // axes in which the inertia is diagonal.
        auto trial = std::make_unique<btCompoundShape>(false, static_cast<int>(solids.size()));
        btAlignedObjectArray<btScalar> masses;
        float volume = 0.0f;
        for (ColliderState* c : solids)
            volume += c->volume;
        for (ColliderState* c : solids) {
            trial->addChildShape(c->local, c->shape.get());
            masses.push_back(rb.m_mass * c->volume / volume);
        }
        btTransform principal;
        trial->calculatePrincipalAxisTransform(&masses[0], principal, inertia);
        b.com = principal;
        // From nine children on, the compound keeps a bounding-box tree to find the children that
        // overlap something.
        b.compound = std::make_unique<btCompoundShape>(solids.size() > 8, static_cast<int>(solids.size()));
        btTransform inverse = principal.inverse();
        for (size_t i = 0; i < solids.size(); ++i) {
            // The children are placed again relative to the principal frame, because Bullet
            // expects the body's origin at the centre of mass with its axes along the principal
            // ones.
            b.compound->addChildShape(inverse * solids[i]->local, solids[i]->shape.get());
            solids[i]->childIndex = static_cast<int>(i);
        }
        shape = b.compound.get();
    }
    // Bullet reads an inertia of 0 as one that can't be turned about that axis, so each component
    // gets a small floor. Written as a negated comparison, the test catches NaN as well.
    for (int i = 0; i < 3; ++i)
        if (!(inertia[i] > 1e-9f)) inertia[i] = 1e-9f;
    b.comInverse = b.com.inverse();
    b.localInertia = inertia;
    b.inertiaMass = rb.m_mass;
    b.body->setCollisionShape(shape);
    ApplyBodyType(b);
    // Multiplying by the new com moves the centre of mass but leaves the transform's frame where
    // it was, so changing colliders doesn't make the object jump.
    b.body->setCenterOfMassTransform(frame * b.com);
    b.body->setInterpolationWorldTransform(frame * b.com);
    if (!b.kinematic) {
        b.body->setLinearVelocity(velocity);
        b.body->setAngularVelocity(angular);
    }
    b.built = true;

    for (ColliderState* c : b.colliders) {
        if (!c->isTrigger) continue;
        RemoveOwnObject(*c);
        AddTriggerObject(*c);
    }
    AddBodyToWorld(b);
    // ApplyBodyType has just set a dynamic body active, so an earlier request to sleep is carried
    // out last, with both velocities cleared.
    if (rb.m_sleepRequested) {
        rb.m_sleepRequested = false;
        if (!b.kinematic) {
            b.body->setLinearVelocity(btVector3(0, 0, 0));
            b.body->setAngularVelocity(btVector3(0, 0, 0));
            b.body->forceActivationState(ISLAND_SLEEPING);
        }
    }
    if (first) {
        ResetInterpolation(b, frame);
        RecordTransform(b);
    }
    UpdateListMembership(b);
    // Constraints hold their frames relative to the centre of mass, so they are rebuilt when it
    // has shifted and left alone otherwise.
    if (!(oldCom == b.com)) RefreshJoints(b);
}

void PhysicsWorld::RefreshJoints(BodyState& b) {
    // The loop needs a copy because BuildJoint takes the joint out of b.joints and usually appends
    // it again.
    for (JointState* joint : std::vector<JointState*>(b.joints))
        BuildJoint(*joint);
}

// --- Flush ----------------------------------------------------------------------------------------------

void PhysicsWorld::Flush() {
    if (m_shutDown) return;
    if (m_matrixVersion != Physics::LayerMatrixVersion()) RefreshFiltering();
    if (!m_pending.empty()) {
        // Attaching may queue nothing new, but walk by index in case it does.
        for (size_t i = 0; i < m_pending.size(); ++i) {
            ColliderState* c = m_pending[i];
            // Cleared before Attach, so that a collider queued again during the walk gets a new
            // entry.
            c->pending = false;
            if (!c->retired) Attach(*c);
        }
        m_pending.clear();
    }
    if (!m_dirtyBodies.empty()) {
        // Bodies are rebuilt, and so enter Bullet, in creation order, whatever order the changes
        // came in.
        std::sort(m_dirtyBodies.begin(), m_dirtyBodies.end(),
                  [](const BodyState* x, const BodyState* y) { return x->id < y->id; });
        // The flag is tested again because refreshing joints in an earlier rebuild may already
        // have rebuilt this body.
        for (size_t i = 0; i < m_dirtyBodies.size(); ++i)
            if (m_dirtyBodies[i]->shapeDirty) RebuildBody(*m_dirtyBodies[i]);
        m_dirtyBodies.clear();
    }
    if (m_jointsDirty) {
        m_jointsDirty = false;
        // A joint without a constraint is tried again even when it isn't dirty: RemoveBody
        // destroys the constraint but leaves the joint's own flag alone.
        for (auto& joint : m_joints)
            if (joint->dirty || !joint->constraint) BuildJoint(*joint);
    }
}

void PhysicsWorld::RefreshFiltering() {
    m_matrixVersion = Physics::LayerMatrixVersion();
    for (auto& body : m_bodies) {
        UpdateActorInfo(*body);
        // Existing pairs were chosen with the old matrix, so each body leaves and rejoins to have
        // its pairs chosen again.
        if (body->inWorld) {
            RemoveBodyFromWorld(*body);
            AddBodyToWorld(*body);
        }
    }
    for (auto& collider : m_colliders) {
        ColliderState& c = *collider;
        c.info.layerBits = 1u << c.layer;
        c.info.collideMask = Physics::GetLayerCollisionMask(c.layer).value;
        if (c.ownObject) RefilterObject(c.ownObject.get());
    }
}

void PhysicsWorld::RefilterObject(btCollisionObject* object) {
    // Pairs are filtered when they appear: leaving and joining the broad phase filters them again.
    m_dynamics->removeCollisionObject(object);
    m_dynamics->addCollisionObject(object, 1, kAllFilter);
}

// --- Joints ---------------------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(Joint* joint) {
    if (m_shutDown || joint->m_state) return;
    auto state = std::make_unique<JointState>();
    state->joint = joint;
    state->ref = joint;
    joint->m_state = state.get();
    m_joints.push_back(std::move(state));
    // The constraint waits for Flush, since the bodies it links may get their records later.
    m_jointsDirty = true;
}

void PhysicsWorld::RemoveJoint(Joint* joint) {
    JointState* state = joint->m_state;
    if (!state) return;
    DestroyJoint(*state);
    joint->m_state = nullptr;
    auto it = std::find_if(m_joints.begin(), m_joints.end(), [&](const auto& p) { return p.get() == state; });
    if (it != m_joints.end()) m_joints.erase(it);
}

void PhysicsWorld::JointChanged(Joint* joint) {
    JointState* state = joint->m_state;
    if (!state) return;
    DestroyJoint(*state);
    state->dirty = true;
    // Anchor and axes define the frames, so they are taken anew from the poses at the next build.
    // A mere body rebuild keeps them.
    state->framesValid = false;
    m_jointsDirty = true;
}

void PhysicsWorld::DestroyJoint(JointState& j) {
    // Works on a joint in any state, built or not, and leaves the record and its stored frames, so
    // BuildJoint can start with it and restore the joint at the same place.
    if (j.constraint) m_dynamics->removeConstraint(j.constraint.get());
    j.constraint.reset();
    if (j.a) EraseValue(j.a->joints, &j);
    if (j.b) EraseValue(j.b->joints, &j);
    j.a = nullptr;
    j.b = nullptr;
}

void PhysicsWorld::BuildJoint(JointState& j) {
    DestroyJoint(j);
    Joint& joint = *j.joint;
    auto* own = joint.GetComponent<Rigidbody>();
    BodyState* a = own ? own->m_state : nullptr;
    // Returning without a constraint leaves the joint for a later Flush, once AddBody has set
    // m_jointsDirty.
    if (!a) return;
    BodyState* b = nullptr;
    if (Rigidbody* connected = joint.ConnectedBody()) {
        b = connected->m_state;
        if (!b) return; // waits for the connected body
    } else {
        // Without a connected body the joint ties to the nearest simulated body above its object,
        // or to the world if there is none.
        for (Transform* t = joint.transform()->Parent(); t && !b; t = t->Parent()) {
            for (const auto& component : t->gameObject()->Components()) {
                auto* rb = dynamic_cast<Rigidbody*>(component.get());
                if (rb && rb->m_state) {
                    b = rb->m_state;
                    break;
                }
            }
        }
    }
    if (b == a) return;
    // The centres of mass must be current before the frames are made relative to them. This joint
    // is already out of both bodies' lists, so their rebuild doesn't build it a second time.
    if (a->shapeDirty) RebuildBody(*a);
    if (b && b->shapeDirty) RebuildBody(*b);

    const Rigidbody* bodies[2] = {a->rigidbody, b ? b->rigidbody : nullptr};
    // The stored frames hold as long as the same two bodies are linked, so rebuilding a joint
    // while it is bent doesn't make the bent pose its new rest pose.
    if (!j.framesValid || j.framesFor[0] != bodies[0] || j.framesFor[1] != bodies[1]) {
        // The frame from the poses now, kept relative to each body's transform.
        Transform* t = joint.transform();
        btVector3 anchor = ToBt(t->TransformPoint(joint.Anchor()));
        Vector3 axisLocal = joint.Axis();
        if (glm::dot(axisLocal, axisLocal) < 1e-12f) axisLocal = Vector3(1, 0, 0);
        btVector3 axis = ToBt(glm::normalize(t->TransformDirection(axisLocal)));
        btVector3 second;
        if (auto* character = dynamic_cast<CharacterJoint*>(&joint)) {
            second = ToBt(t->TransformDirection(character->SwingAxis()));
        } else {
            second = btVector3(0, 1, 0);
        }
        // Removing the part along axis makes the two perpendicular: axis (1,0,0) and second
        // (1,1,0) leave (0,1,0). If they were parallel nothing is left, and any perpendicular
        // direction is taken instead.
        second -= axis * axis.dot(second);
        if (second.length2() < 1e-8f) {
            btVector3 p, q;
            btPlaneSpace1(axis, p, q);
            second = p;
        }
        second.normalize();
        // With third = axis x second, second x third is axis again, so both column orders below
        // form right-handed bases. setValue takes rows, which puts each direction in a column.
        btVector3 third = axis.cross(second);
        btMatrix3x3 basis;
        if (dynamic_cast<HingeJoint*>(&joint)) {
            // Bullet turns a hinge about the frame's z axis.
            basis.setValue(second.x(), third.x(), axis.x(), second.y(), third.y(), axis.y(), second.z(),
                           third.z(), axis.z());
        } else {
            // Bullet twists a cone about the frame's x axis and swings about z (span 1) and y (span 2).
            basis.setValue(axis.x(), second.x(), third.x(), axis.y(), second.y(), third.y(), axis.z(),
                           second.z(), third.z());
        }
        btTransform world(basis, anchor);
        j.frameA = TransformFrame(a->transform).inverseTimes(world);
        j.frameB = b ? TransformFrame(b->transform).inverseTimes(world) : world;
        j.framesFor[0] = bodies[0];
        j.framesFor[1] = bodies[1];
        j.framesValid = true;
    }
    // The stored frames are relative to the transforms, while Bullet wants them relative to the
    // centres of mass: an anchor 1 above the transform is 0.75 above a centre that lies at 0.25.
    btTransform inA = a->comInverse * j.frameA;
    btTransform inB = b ? b->comInverse * j.frameB : j.frameB;

    std::unique_ptr<btTypedConstraint> constraint;
    if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
        std::unique_ptr<btHingeConstraint> c;
        if (b) {
            c = std::make_unique<btHingeConstraint>(*a->body, *b->body, inA, inB);
        } else {
            c = std::make_unique<btHingeConstraint>(*a->body, inA);
        }
        if (hinge->UseLimits()) {
            const JointLimits& limits = hinge->Limits();
            c->setLimit(glm::radians(limits.min), glm::radians(limits.max));
        }
        constraint = std::move(c);
    } else {
        auto* character = dynamic_cast<CharacterJoint*>(&joint);
        std::unique_ptr<btConeTwistConstraint> c;
        if (b) {
            c = std::make_unique<btConeTwistConstraint>(*a->body, *b->body, inA, inB);
        } else {
            c = std::make_unique<btConeTwistConstraint>(*a->body, inA);
        }
        // A joint that is neither a hinge nor a character joint is built as a cone twist with
        // these default angles.
        float twist = character ? character->TwistLimit() : 20.0f;
        float swing1 = character ? character->Swing1Limit() : 40.0f;
        float swing2 = character ? character->Swing2Limit() : 40.0f;
        // setLimit takes the swing about z first, so Swing2Limit comes before Swing1Limit, which
        // is about y, the swing axis. Limits below half a degree are raised to it.
        c->setLimit(glm::radians(std::max(swing2, 0.5f)), glm::radians(std::max(swing1, 0.5f)),
                    glm::radians(std::max(twist, 0.5f)));
        constraint = std::move(c);
    }
    j.a = a;
    j.b = b;
    j.dirty = false;
    j.constraint = std::move(constraint);
    // The bodies list the joint so that RemoveBody can destroy it before the body goes, and
    // RefreshJoints can find it.
    a->joints.push_back(&j);
    if (b) b->joints.push_back(&j);
    // The second argument turns off collisions between the linked bodies, hence the negation.
    m_dynamics->addConstraint(j.constraint.get(), !joint.EnableCollision());
    // A sleeping body would not react to its new constraint until something else woke it.
    a->body->activate(true);
    if (b && !b->kinematic) b->body->activate(true);
}

} // namespace Tallowmere::Engine
