// The physics step: transforms in, forces and moves, the simulation, poses out, interpolation.

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Backend/DynamicsWorld.h"
#include "engine/physics/Backend/OverlapFilter.h"
#include "engine/physics/Backend/PhysicsWorld.h"
#include "engine/physics/Backend/ScaleChange.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine {

using namespace PhysicsDetail;

btTransform PhysicsWorld::TransformFrame(const Transform* transform) const {
    return MakeBtTransform(transform->Position(), transform->Rotation());
}

// Bullet places a body by its centre of mass; comInverse leads back to the object's own frame.
// With the centre 1 above the object's origin and the unrotated body at height 5, the object is at
// height 4.
btTransform PhysicsWorld::CurrentFrame(const BodyState& b) const {
    return b.body->getWorldTransform() * b.comInverse;
}

// Remembers what SyncBody compares against: the version tells that something changed, the parent
// and local pose tell whether the object itself moved.
void PhysicsWorld::RecordTransform(BodyState& b) {
    Transform* t = b.transform;
    b.seenVersion = t->WorldVersion();
    b.seenParent = t->Parent();
    b.seenLocalPosition = t->LocalPosition();
    b.seenLocalRotation = t->LocalRotation();
    b.seenScale = t->LossyScale();
}

// Makes both poses equal, so that AfterPhysics doesn't blend from the old place to the new one
// after a jump.
void PhysicsWorld::ResetInterpolation(BodyState& b, const btTransform& frame) {
    b.currentPosition = FromBt(frame.getOrigin());
    b.currentRotation = FromBt(frame.getRotation());
    b.previousPosition = b.currentPosition;
    b.previousRotation = b.currentRotation;
}

void PhysicsWorld::PlaceTriggers(BodyState& b, const btTransform& frame) {
    // Nothing to do when every collider is solid, as those follow the body's own object.
    if (b.solidCount == static_cast<int>(b.colliders.size())) return;
    for (ColliderState* c : b.colliders)
        if (c->ownObject) c->ownObject->setWorldTransform(frame * c->local);
}

// Carries the simulated pose to the transform. The version is read after the write; read before
// it, the next SyncBody would take this write for a move from outside.
void PhysicsWorld::WriteBack(BodyState& b) {
    btTransform frame = CurrentFrame(b);
    Vector3 position = FromBt(frame.getOrigin());
    Quaternion rotation = FromBt(frame.getRotation());
    Transform* t = b.transform;
    t->SetPositionAndRotation(position, rotation);
    b.seenVersion = t->WorldVersion();
    b.seenParent = t->Parent();
    b.seenLocalPosition = t->LocalPosition();
    b.seenLocalRotation = t->LocalRotation();
    // The old current pose has to be saved before the new one replaces it: AfterPhysics blends
    // between the two.
    b.previousPosition = b.currentPosition;
    b.previousRotation = b.currentRotation;
    b.currentPosition = position;
    b.currentRotation = rotation;
    PlaceTriggers(b, frame);
    if (b.hasChildColliders) {
        // They moved with the body, not relative to it.
        for (ColliderState* c : b.colliders)
            if (!c->onBodyObject) c->seenVersion = c->transform->WorldVersion();
    }
}

void PhysicsWorld::ClampAngular(BodyState& b) {
    float limit = b.rigidbody->m_maxAngularVelocity;
    btVector3 w = b.body->getAngularVelocity();
    float length2 = w.length2();
    // Scales the vector so that its direction stays. With a limit of 7, a spin of (0, 14, 0) is
    // multiplied by 0.5 and becomes (0, 7, 0).
    if (length2 > limit * limit && length2 > 0.0f)
        b.body->setAngularVelocity(w * (limit / std::sqrt(length2)));
}

// --- Transforms in --------------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    // Layer changes and queued work come first, so that bodies and statics are compared in their
    // final grouping; what the comparison itself queues is flushed at the end.
    if (m_shutDown) return;
    // A layer change moves the collider to its new place in the collision matrix.
    for (auto& collider : m_colliders) {
        ColliderState& c = *collider;
        if (c.attached && c.object->Layer() != c.layer) {
            Detach(c);
            QueueAttach(c);
        }
    }
    Flush();
    for (auto& body : m_bodies)
        SyncBody(*body);
    // SyncStatic can take the collider out of this list. The index then stays, so that whatever
    // took its place is not skipped.
    for (size_t i = 0; i < m_statics.size();) {
        ColliderState* c = m_statics[i];
        SyncStatic(*c);
        if (i < m_statics.size() && m_statics[i] == c) ++i; // it may have left for a body
    }
    // Colliders whose object moved under another body go there now.
    if (!m_pending.empty()) Flush();
}

// Settles who wins when a transform has changed: a kinematic body follows it, a dynamic body
// follows it only if the object itself was moved, and otherwise the body's pose is written back
// over it.
void PhysicsWorld::SyncBody(BodyState& b) {
    if (!b.inWorld) return;
    Transform* t = b.transform;
    if (t->WorldVersion() != b.seenVersion) {
        m_aabbsStale = true;
        // The world version also changes when a parent moves. An object carried along by its
        // parent keeps its local pose, so this stays false.
        bool selfMoved = t->Parent() != b.seenParent || t->LocalPosition() != b.seenLocalPosition ||
                         t->LocalRotation() != b.seenLocalRotation;
        if (ScaleChanged(t->LossyScale(), b.seenScale)) {
            for (ColliderState* c : b.colliders)
                c->shapeDirty = true;
            b.seenScale = t->LossyScale();
            RebuildBody(b);
            // The rebuild has just been done, so the body's entry in the dirty list is dropped.
            auto it = std::find(m_dirtyBodies.begin(), m_dirtyBodies.end(), &b);
            if (it != m_dirtyBodies.end()) m_dirtyBodies.erase(it);
        }
        btTransform frame = TransformFrame(t);
        if (b.kinematic) {
            // Bullet derives the velocity that pushes dynamic bodies from the old pose.
            b.body->setWorldTransform(frame * b.com);
            PlaceTriggers(b, frame);
            RecordTransform(b);
        } else if (selfMoved) {
            // Unlike setWorldTransform, this also updates the world inertia tensor to the new
            // rotation.
            b.body->setCenterOfMassTransform(frame * b.com);
            b.body->setInterpolationWorldTransform(frame * b.com);
            // A sleeping body would otherwise stay where it was put, even in mid-air.
            b.body->activate(true);
            ResetInterpolation(b, frame);
            PlaceTriggers(b, frame);
            RecordTransform(b);
        } else {
            // Only a parent moved: a dynamic body is not dragged along.
            WriteBack(b);
            // WriteBack shifted the poses as if a step had passed. None has, so both are made
            // equal again.
            b.previousPosition = b.currentPosition;
            b.previousRotation = b.currentRotation;
        }
    }
    // Outside the version check, because a child can move while the body's own transform stands
    // still.
    if (b.hasChildColliders) SyncChildColliders(b);
}

void PhysicsWorld::SyncChildColliders(BodyState& b) {
    for (ColliderState* c : b.colliders) {
        if (c->onBodyObject) continue;
        uint32_t version = c->transform->WorldVersion();
        if (version == c->seenVersion) continue;
        c->seenVersion = version;
        // The loop ends after a detach, since the list it walks may have changed. Children not
        // reached keep their old seenVersion and are looked at in the next sync.
        if (ResolveOwner(*c) != &b) {
            // Re-parented away from the body.
            Detach(*c);
            QueueAttach(*c);
            return;
        }
        if (ScaleChanged(glm::abs(c->transform->LossyScale()), c->scale)) {
            c->shapeDirty = true;
            RebuildBody(b);
            return;
        }
        btTransform old = c->local;
        ComputeLocal(*c, b);
        // The version also changes when the whole body moves; an unchanged local pose means the
        // child only went along.
        if (old == c->local) continue;
        m_aabbsStale = true;
        // There are three ways to place the collider: a trigger moves its own object, a compound
        // child moves within the compound relative to the centre of mass, and a lone solid shape
        // moves the centre of mass itself.
        if (c->ownObject) {
            c->ownObject->setWorldTransform(CurrentFrame(b) * c->local);
        } else if (b.compound && c->childIndex >= 0) {
            b.compound->updateChildTransform(c->childIndex, b.comInverse * c->local);
        } else if (b.solidCount == 1) {
            // Read before com changes, because CurrentFrame depends on comInverse. The object must
            // stay in place while the body's pose shifts to the new centre.
            btTransform frame = CurrentFrame(b);
            b.com = c->local;
            b.comInverse = b.com.inverse();
            if (b.kinematic) {
                b.body->setWorldTransform(frame * b.com);
            } else {
                b.body->setCenterOfMassTransform(frame * b.com);
            }
            // Bullet's constraints are anchored relative to the centre of mass, which has just
            // moved within the object.
            RefreshJoints(b);
        }
    }
}

// Expects a collider with its own collision object. Returns early if nothing changed or if the
// collider now belongs under a body.
void PhysicsWorld::SyncStatic(ColliderState& c) {
    uint32_t version = c.transform->WorldVersion();
    if (version == c.seenVersion) return;
    c.seenVersion = version;
    if (ResolveOwner(c)) {
        // Re-parented under a body.
        Detach(c);
        QueueAttach(c);
        return;
    }
    if (ScaleChanged(glm::abs(c.transform->LossyScale()), c.scale)) {
        c.shapeDirty = true;
        BuildShape(c);
    }
    c.ownObject->setWorldTransform(StaticPose(c));
    // Refreshes this one box at once, so m_aabbsStale need not be set for all the others.
    m_dynamics->updateSingleAabb(c.ownObject.get());
}

// --- Forces and moves -----------------------------------------------------------------------------------

void PhysicsWorld::ApplyMovesAndForces(BodyState& b, float step) {
    Rigidbody& rb = *b.rigidbody;
    if (rb.m_hasMovePosition || rb.m_hasMoveRotation) {
        btTransform frame = CurrentFrame(b);
        if (rb.m_hasMovePosition) frame.setOrigin(ToBt(rb.m_movePosition));
        if (rb.m_hasMoveRotation) frame.setRotation(ToBt(rb.m_moveRotation));
        rb.m_hasMovePosition = false;
        rb.m_hasMoveRotation = false;
        if (b.kinematic) {
            // It travels there during the step and takes its transform along afterwards.
            b.body->setWorldTransform(frame * b.com);
            b.moveTarget = true;
        } else {
            b.body->setCenterOfMassTransform(frame * b.com);
            b.body->setInterpolationWorldTransform(frame * b.com);
            b.body->activate(true);
        }
        PlaceTriggers(b, frame);
        m_aabbsStale = true;
    }
    if (b.kinematic) return;
    if (rb.m_hasPendingForces) {
        rb.m_hasPendingForces = false;
        btRigidBody& body = *b.body;
        const float mass = rb.m_mass;
        btVector3 dv = ToBt((rb.m_pendingForce / mass + rb.m_pendingAcceleration) * step +
                            rb.m_pendingImpulse / mass + rb.m_pendingVelocityChange) *
                       body.getLinearFactor();
        body.setLinearVelocity(body.getLinearVelocity() + dv);
        btVector3 angularImpulse = ToBt(rb.m_pendingTorque * step + rb.m_pendingAngularImpulse);
        btVector3 dw = body.getInvInertiaTensorWorld() * angularImpulse +
                       ToBt(rb.m_pendingAngularAcceleration * step + rb.m_pendingAngularVelocityChange);
        body.setAngularVelocity(body.getAngularVelocity() + dw * body.getAngularFactor());
        rb.m_pendingForce = Vector3(0.0f);
        rb.m_pendingAcceleration = Vector3(0.0f);
        rb.m_pendingImpulse = Vector3(0.0f);
        rb.m_pendingVelocityChange = Vector3(0.0f);
        rb.m_pendingTorque = Vector3(0.0f);
        rb.m_pendingAngularImpulse = Vector3(0.0f);
        rb.m_pendingAngularAcceleration = Vector3(0.0f);
        rb.m_pendingAngularVelocityChange = Vector3(0.0f);
        body.activate(true);
        ClampAngular(b);
    }
}

// --- The step -------------------------------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(World&, float step) {
    if (m_shutDown || !(step > 0.0f)) return;
    if (step != m_lastStep) {
        // Drag is stored per step length.
        m_lastStep = step;
        for (auto& body : m_bodies)
            body->rigidbody->ApplyDamping();
    }
    if (Physics::gravity != m_gravity) {
        m_gravity = Physics::gravity;
        m_dynamics->setGravity(ToBt(m_gravity));
    }
    // Must precede the moves and forces, which build on the body's current pose.
    SyncTransforms();
    for (auto& body : m_bodies) {
        BodyState& b = *body;
        if (!b.inWorld) continue;
        ApplyMovesAndForces(b, step);
        // Taken after the pending forces and before contacts change the velocity. A kinematic body
        // gets its value after the simulation, when Bullet has derived it from the change of pose.
        b.stepStartVelocity = b.kinematic ? btVector3(0, 0, 0) : b.body->getLinearVelocity();
    }
    // ClampContinuous needs these poses as the start of its sweeps.
    for (BodyState* b : m_continuous)
        b->stepStartPose = b->body->getWorldTransform();
    // Marks how many retired entries may go at the end of this step; those added during it are
    // kept until a later one.
    m_retiredBeforeStep = m_retired.size();

    // With no substeps allowed, Bullet advances by exactly this step once and keeps no time
    // accumulator of its own.
    m_dynamics->stepSimulation(step, 0, step);
    // Has to run before the poses are written back, or the transforms would receive the unclamped
    // ones.
    ClampContinuous();

    for (auto& body : m_bodies) {
        BodyState& b = *body;
        if (!b.inWorld) continue;
        if (b.kinematic) {
            b.stepStartVelocity = b.body->getLinearVelocity();
            if (b.moveTarget) {
                b.moveTarget = false;
                btTransform frame = CurrentFrame(b);
                b.transform->SetPositionAndRotation(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
                RecordTransform(b);
            }
        } else if (b.body->isActive()) {
            // Contacts and joints may have raised the spin during the simulation.
            ClampAngular(b);
            WriteBack(b);
        } else {
            // A sleeping body did not move; equal poses stop the blend from replaying its last
            // motion.
            b.previousPosition = b.currentPosition;
            b.previousRotation = b.currentRotation;
        }
    }
    m_aabbsStale = true;

    // The contact work follows the write-back, so message handlers find the transforms at their
    // new poses.
    SweepContinuous();
    ScanContacts();
    DispatchMessages();
    ReleaseRetired();
}

namespace {

// The first solid thing a fast body's collider would hit along its motion.
class ClampCollector final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    // The base class uses the two points only to work out a hit position. They can be zero because
    // only the hit fraction is read.
    ClampCollector(const ActorInfo& info, const btRigidBody* self)
        : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)), m_info(info), m_self(self) {}

    // Leaves out the body itself, objects without contact response, triggers, and whatever joints
    // or the overlap filter exclude, so the sweep stops only at things the body would collide
    // with.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == m_self || !object->hasContactResponse()) return false;
        if (!m_self->checkCollideWith(object)) return false; // joined with collisions off
        auto* other = static_cast<const ActorInfo*>(object->getUserPointer());
        return other && !other->trigger && OverlapFilter::Collides(&m_info, other);
    }

private:
    const ActorInfo& m_info;
    const btRigidBody* m_self;
};

} // namespace

void PhysicsWorld::ClampContinuous() {
    // Bullet sweeps bodies of one convex shape itself; compound bodies are swept here, child by child,
    // and put back to where the first of their colliders would have hit something.
    for (BodyState* b : m_continuous) {
        if (!b->inWorld || b->kinematic || !b->compound || !b->body->isActive()) continue;
        const btTransform from = b->stepStartPose;
        const btTransform to = b->body->getWorldTransform();
        float threshold = b->body->getCcdMotionThreshold();
        // Motion up to the threshold is left to the ordinary contact handling; both sides are
        // squared to save the root.
        if ((to.getOrigin() - from.getOrigin()).length2() <= threshold * threshold) continue;
        // Collider poses are relative to the object, not the centre of mass, so the sweep starts
        // from object frames.
        btTransform fromFrame = from * b->comInverse;
        btTransform toFrame = to * b->comInverse;
        // 1 means the full motion. If two colliders hit at 0.6 and 0.25, the whole body goes back
        // to a quarter of its way.
        float first = 1.0f;
        for (ColliderState* c : b->colliders) {
            if (c->isTrigger) continue;
            // Bullet can only sweep convex shapes; others don't limit the motion.
            auto* convex = dynamic_cast<btConvexShape*>(c->shape.get());
            if (!convex) continue;
            ClampCollector collector(b->info, b->body.get());
            m_dynamics->convexSweepTest(convex, fromFrame * c->local, toFrame * c->local, collector,
                                        m_dynamics->getDispatchInfo().m_allowedCcdPenetration);
            if (collector.hasHit()) first = std::min(first, collector.m_closestHitFraction);
        }
        if (first >= 1.0f) continue;
        btTransform clamped;
        // Position and rotation use the same fraction, so the body stays on the path it was swept
        // along. Its velocity is not changed.
        clamped.setOrigin(from.getOrigin().lerp(to.getOrigin(), first));
        clamped.setRotation(from.getRotation().slerp(to.getRotation(), first));
        b->body->setWorldTransform(clamped);
        b->body->setInterpolationWorldTransform(clamped);
    }
}

void PhysicsWorld::AfterPhysics(World& world) {
    if (m_shutDown || m_interpolated.empty()) return;
    const TimeState& time = world.GetTime();
    float step = time.fixedDeltaTime > 0.0f ? time.fixedDeltaTime : m_lastStep;
    // The share of a step that has built up since the last one: 0.005 of 0.02 gives 0.25, so a
    // body going from 2 to 4 is shown at 2.5.
    float alpha = static_cast<float>(time.fixedAccumulator / static_cast<double>(step));
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    for (BodyState* b : m_interpolated) {
        if (!b->inWorld || b->kinematic) continue;
        // Moved since the physics last wrote it: the next step takes it from there.
        if (b->transform->WorldVersion() != b->seenVersion) continue;
        Vector3 position;
        Quaternion rotation;
        // Runs ahead of the last pose by the current velocity instead of lagging behind it; the
        // rotation is not predicted.
        if (b->rigidbody->m_interpolation == RigidbodyInterpolation::Extrapolate) {
            position = b->currentPosition + FromBt(b->body->getLinearVelocity()) * (alpha * step);
            rotation = b->currentRotation;
        } else {
            // The check against the transform matters when a body comes to rest: it still shows a
            // blended pose and needs one last write.
            if (b->previousPosition == b->currentPosition && b->previousRotation == b->currentRotation &&
                b->transform->Position() == b->currentPosition)
                continue;
            position = b->previousPosition + (b->currentPosition - b->previousPosition) * alpha;
            rotation = Quat::Slerp(b->previousRotation, b->currentRotation, alpha);
        }
        b->transform->SetPositionAndRotation(position, rotation);
        // Records the shown pose as already seen. Without this the next SyncBody would take it for
        // a move and set the body back to it; the body itself keeps its simulated pose.
        b->seenVersion = b->transform->WorldVersion();
        b->seenParent = b->transform->Parent();
        b->seenLocalPosition = b->transform->LocalPosition();
        b->seenLocalRotation = b->transform->LocalRotation();
        if (b->hasChildColliders)
            for (ColliderState* c : b->colliders)
                if (!c->onBodyObject) c->seenVersion = c->transform->WorldVersion();
    }
}

void PhysicsWorld::ReleaseRetired() {
    if (m_retiredBeforeStep == 0) return;
    // The list may have become shorter since the count was taken. New entries are expected at the
    // back, so the oldest go from the front.
    size_t count = std::min(m_retiredBeforeStep, m_retired.size());
    m_retired.erase(m_retired.begin(), m_retired.begin() + static_cast<std::ptrdiff_t>(count));
    m_retiredBeforeStep = 0;
}

} // namespace Tallowmere::Engine
