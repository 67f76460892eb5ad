// The 2D step: structural changes and moved transforms go to Box2D first, kinematic moves become the
// velocities that get there, Box2D steps, moving bodies write their poses back, then the contact messages
// go out.

#include "engine/core/World.h"
#include "engine/physics/Backend/Box2DMath.h"
#include "engine/physics/Backend/PhysicsWorld2D.h"
#include "engine/physics/Backend/ScaleChange.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace Tallowmere::Engine {

using namespace PhysicsDetail;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kPi = 3.14159265358979f;

float WrapAngle(float a) {
    while (a > kPi)
        a -= 2.0f * kPi;
    while (a < -kPi)
        a += 2.0f * kPi;
    return a;
}

} // namespace

// --- Sync -----------------------------------------------------------------------------------------------

void PhysicsWorld2D::Flush() {
    if (m_shutDown) return;
    if (m_matrixVersion != Physics::LayerMatrixVersion()) RefreshFiltering();
    for (size_t i = 0; i < m_pending.size(); ++i) {
        Collider2DState* c = m_pending[i];
        c->pending = false;
        if (!c->retired) Attach(*c);
    }
    m_pending.clear();
}

void PhysicsWorld2D::RefreshFiltering() {
    m_matrixVersion = Physics::LayerMatrixVersion();
    for (auto& c : m_colliders)
        for (b2Fixture* fixture : c->fixtures)
            fixture->Refilter();
}

void PhysicsWorld2D::SyncTransforms() {
    if (m_shutDown) return;
    Flush();
    for (auto& collider : m_colliders) {
        Collider2DState& c = *collider;
        if (c.attached && c.object->Layer() != c.layer) {
            c.layer = c.object->Layer();
            for (b2Fixture* fixture : c.fixtures)
                fixture->Refilter();
        }
    }
    for (auto& body : m_bodies)
        SyncBody(*body, m_lastStep);
    for (size_t i = 0; i < m_statics.size();) {
        Collider2DState* c = m_statics[i];
        SyncStatic(*c);
        if (i < m_statics.size() && m_statics[i] == c) ++i; // it may have left for a body
    }
    if (!m_pending.empty()) Flush();
}

void PhysicsWorld2D::SyncBody(Body2DState& b, float step) {
    Transform* t = b.transform;
    if (t->WorldVersion() != b.seenVersion) {
        const bool selfMoved = t->Parent() != b.seenParent || t->LocalPosition() != b.seenLocalPosition ||
                               t->LocalRotation() != b.seenLocalRotation;
        if (ScaleChanged(t->LossyScale(), b.seenScale)) RebuildBody(b);
        b2Transform target = Pose2D(t);
        switch (b.body->GetType()) {
        case b2_staticBody:
            b.body->SetTransform(target.p, target.q.GetAngle());
            RecordTransform(b);
            break;
        case b2_kinematicBody:
            // It travels to where its transform is during the step, pushing what it meets.
            if (!b.moving) {
                b.restoreVelocity = b.body->GetLinearVelocity();
                b.restoreAngularVelocity = b.body->GetAngularVelocity();
            }
            b.body->SetLinearVelocity((1.0f / step) * (target.p - b.body->GetPosition()));
            b.body->SetAngularVelocity(WrapAngle(target.q.GetAngle() - b.body->GetAngle()) / step);
            b.moving = true;
            b.followsTransform = true;
            RecordTransform(b);
            break;
        case b2_dynamicBody:
            if (selfMoved) {
                b.body->SetTransform(target.p, target.q.GetAngle());
                b.body->SetAwake(true);
                RecordTransform(b);
            } else {
                WriteBack(b); // a parent moved: the body is not dragged along
            }
            break;
        }
    }
    if (!b.hasChildColliders) return;
    for (Collider2DState* c : b.colliders) {
        if (c->onBodyObject) continue;
        uint32_t version = c->transform->WorldVersion();
        if (version == c->seenVersion) continue;
        c->seenVersion = version;
        if (ResolveOwner(*c) != &b) {
            // Re-parented away from the body.
            Detach(*c);
            QueueAttach(*c);
            return;
        }
        b2Transform local = RelativeTo(b.transform, c->transform);
        Vector3 lossy = glm::abs(c->transform->LossyScale());
        if (local.p == c->local.p && local.q.s == c->local.q.s && local.q.c == c->local.q.c &&
            Vector2(lossy.x, lossy.y) == c->scale)
            continue;
        DestroyFixtures(*c);
        c->local = local;
        BuildFixtures(*c, b.body, local);
        ApplyMass(b);
    }
}

void PhysicsWorld2D::SyncStatic(Collider2DState& c) {
    uint32_t version = c.transform->WorldVersion();
    if (version == c.seenVersion) return;
    c.seenVersion = version;
    if (ResolveOwner(c)) {
        // Re-parented under a body.
        Detach(c);
        QueueAttach(c);
        return;
    }
    Vector3 lossy = glm::abs(c.transform->LossyScale());
    if (Vector2(lossy.x, lossy.y) != c.scale) {
        DestroyFixtures(c);
        BuildFixtures(c, c.ownBody, c.local);
    }
    b2Transform pose = Pose2D(c.transform);
    c.ownBody->SetTransform(pose.p, pose.q.GetAngle());
}

// --- The step -------------------------------------------------------------------------------------------

void PhysicsWorld2D::PhysicsStep(World&, float step) {
    if (m_shutDown || !(step > 0.0f)) return;
    m_lastStep = step;
    if (Physics2D::gravity != m_gravity) {
        m_gravity = Physics2D::gravity;
        m_box2d->SetGravity(ToB2(m_gravity));
    }
    SyncTransforms();
    for (auto& body : m_bodies) {
        Body2DState& b = *body;
        Rigidbody2D& rb = *b.rigidbody;
        if (rb.m_hasMovePosition || rb.m_hasMoveRotation) {
            b2Vec2 target = rb.m_hasMovePosition ? ToB2(rb.m_movePosition) : b.body->GetPosition();
            float angle = rb.m_hasMoveRotation ? glm::radians(rb.m_moveRotation) : b.body->GetAngle();
            rb.m_hasMovePosition = false;
            rb.m_hasMoveRotation = false;
            if (b.body->GetType() == b2_staticBody) {
                b.body->SetTransform(target, angle);
                WriteBack(b);
            } else {
                if (!b.moving) {
                    b.restoreVelocity = b.body->GetLinearVelocity();
                    b.restoreAngularVelocity = b.body->GetAngularVelocity();
                }
                b.body->SetLinearVelocity((1.0f / step) * (target - b.body->GetPosition()));
                b.body->SetAngularVelocity(WrapAngle(angle - b.body->GetAngle()) / step);
                b.body->SetAwake(true);
                b.moving = true;
                b.followsTransform = false;
            }
        }
        b.stepStartVelocity = b.body->GetLinearVelocity();
    }
    m_retiredBeforeStep = m_retired.size();

    m_box2d->Step(step, kVelocityIterations, kPositionIterations);

    for (auto& body : m_bodies) {
        Body2DState& b = *body;
        if (b.moving) {
            b.moving = false;
            b.body->SetLinearVelocity(b.restoreVelocity);
            b.body->SetAngularVelocity(b.restoreAngularVelocity);
        }
        if (b.followsTransform) {
            // The transform is where it was headed; settle on it exactly.
            b.followsTransform = false;
            b2Transform target = Pose2D(b.transform);
            b.body->SetTransform(target.p, target.q.GetAngle());
            continue;
        }
        if (b.body->GetType() != b2_staticBody && b.body->IsAwake()) WriteBack(b);
    }

    ScanContacts();
    DispatchMessages();
    if (m_retiredBeforeStep > 0) {
        m_retired.erase(m_retired.begin(), m_retired.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                   m_retiredBeforeStep, m_retired.size())));
        m_retiredBeforeStep = 0;
    }
}

} // namespace Tallowmere::Engine
