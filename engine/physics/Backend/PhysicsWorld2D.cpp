/*
 * Simulates a world's 2D bodies and colliders with Box2D and keeps them matched to their
 * transforms. Components register states, and colliders wait in a queue until Flush attaches each
 * one to the nearest active body at or above it, or to a static body of its own. PhysicsStep syncs
 * changed transforms, applies requested moves, steps Box2D, writes awake bodies back, then scans
 * contacts and sends enter, stay and exit messages by comparing them with the previous step's
 * pairs. Fixtures and pairs hold raw pointers to collider states, so a removed state is retired
 * and outlives the next step's messages.
 */
#include "engine/physics/Backend/PhysicsWorld2D.h"
#include "engine/physics/Backend/MessageDispatch.h"
#include "engine/physics/Backend/ScaleChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tallowmere::Engine {

using namespace PhysicsDetail;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// The ray of an unlimited cast ends here; no level reaches this far.
constexpr float kUnlimited = 1.0e5f;
constexpr float kPi = 3.14159265358979f;

b2Vec2 ToB2(const Vector2& v) {
    return b2Vec2(v.x, v.y);
}
Vector2 FromB2(const b2Vec2& v) {
    return Vector2(v.x, v.y);
}

// The angle of a transform about z: where its x axis points in the plane.
float AngleOf(const Transform* t) {
    Vector3 right = t->Right();
    // The result lies between -pi and pi. A transform turned 90 degrees has its right axis at (0,
    // 1), and atan2(1, 0) gives pi/2.
    return std::atan2(right.y, right.x);
}

// Drops z and scale, because a b2Transform holds only a position and a rotation. BuildFixtures
// bakes the scale into the shapes instead.
b2Transform Pose2D(const Transform* t) {
    Vector3 p = t->Position();
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(AngleOf(t)));
}

// Brings an angle difference into -pi to pi so that a body turns the short way round. Going from
// -179 to 179 degrees is a difference of 358, which wraps to -2 degrees.
float WrapAngle(float a) {
    while (a > kPi)
        a -= 2.0f * kPi;
    while (a < -kPi)
        a += 2.0f * kPi;
    return a;
}

// The pointer is the one BuildFixtures stores in the fixture's user data. States are held through
// unique_ptr, so their addresses stay the same when the owning vectors grow or erase.
Collider2DState* StateOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2DState*>(fixture->GetUserData().pointer);
}

// The z part of the 3D cross product: positive when b lies counter-clockwise from a, and twice the
// area of the triangle they span.
float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum over the closed outline: positive for counter-clockwise points, negative for
// clockwise ones. The square (0,0), (1,0), (1,1), (0,1) sums to 2 and returns 1.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0.0f;
    for (size_t i = 0; i < p.size(); ++i)
        area += Cross(p[i], p[(i + 1) % p.size()]);
    return 0.5f * area;
}

// Expects a counter-clockwise outline, where a right turn gives a negative cross product and marks
// a dent. Points in a straight line give 0 and are accepted.
bool IsConvex(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        const Vector2& c = p[(i + 2) % p.size()];
        if (Cross(b - a, c - b) < 0.0f) return false;
    }
    return true;
}

bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    // For a counter-clockwise triangle, p is inside when it is on the left of all three edges.
    // Points on an edge count as inside, so an ear with another vertex on its border is refused.
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Ear clipping of a counter-clockwise outline into triangles.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> p) {
    std::vector<std::array<Vector2, 3>> out;
    // Each pass removes one vertex, so an outline of n points that clips fully gives n - 2
    // triangles: an L shape of 6 points becomes 4.
    while (p.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            size_t ia = (i + p.size() - 1) % p.size();
            size_t ic = (i + 1) % p.size();
            const Vector2 a = p[ia], b = p[i], c = p[ic];
            // A reflex or straight corner cannot be an ear; cutting it would add area outside the
            // outline or a triangle with no area.
            if (Cross(b - a, c - b) <= 0.0f) continue;
            bool empty = true;
            for (size_t k = 0; k < p.size() && empty; ++k)
                if (k != ia && k != i && k != ic && InTriangle(p[k], a, b, c)) empty = false;
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase shifted the indices after i, so the search for the next ear starts again
            // from the first vertex.
            break;
        }
        if (!clipped) break; // a self-crossing outline: fan out what is left
    }
    // Normally exactly three points remain here and the fan adds the last triangle.
    for (size_t i = 1; i + 1 < p.size(); ++i)
        out.push_back({p[0], p[i], p[i + 1]});
    return out;
}

} // namespace

// Replaces Box2D's category bits with the engine's layer matrix. It reads the layer cached in the
// collider state, and Box2D keeps the answer for existing contacts, so a change of layer or matrix
// takes effect only after the fixtures are refiltered.
class PhysicsWorld2D::Filter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2DState* sa = StateOf(a);
        Collider2DState* sb = StateOf(b);
        if (!sa || !sb) return false;
        return Physics::GetLayerCollisionMask(sa->layer).Contains(sb->layer);
    }
};

// --- Life
// ---------------------------------------------------------------------------------------------------

PhysicsWorld2D::PhysicsWorld2D(World& world) : m_world(world) {
    m_gravity = Physics2D::gravity;
    m_box2d = std::make_unique<b2World>(ToB2(m_gravity));
    m_filter = std::make_unique<Filter>();
    // Box2D keeps only the raw pointer, so m_filter has to live as long as the world that uses it.
    m_box2d->SetContactFilter(m_filter.get());
    m_matrixVersion = Physics::LayerMatrixVersion();
}

PhysicsWorld2D::~PhysicsWorld2D() {
    Shutdown(m_world);
}

PhysicsWorld2D* PhysicsWorld2D::Of(World& world) {
    return world.GetOrAddModule<PhysicsWorld2D>();
}

// The flag makes a second call harmless, which matters because the destructor calls this again
// after an explicit shutdown. Components that still exist lose their state pointer before the
// states are freed, so none is left pointing at a dead one.
void PhysicsWorld2D::Shutdown(World&) {
    if (m_shutDown) return;
    m_shutDown = true;
    for (auto& c : m_colliders)
        if (c->ref.Get()) c->collider->m_state = nullptr;
    for (auto& b : m_bodies)
        if (b->ref.Get()) b->rigidbody->m_state = nullptr;
    m_current.clear();
    m_previous.clear();
    m_statics.clear();
    m_pending.clear();
    m_colliders.clear();
    m_retired.clear();
    m_bodies.clear();
    m_box2d.reset(); // its bodies and fixtures go with it
}

// --- Bodies ---------------------------------------------------------------------------------------------

void PhysicsWorld2D::AddBody(Rigidbody2D* rigidbody) {
    // A non-null m_state means the component is already registered, so a repeated call changes
    // nothing.
    if (m_shutDown || rigidbody->m_state) return;
    GameObject* object = rigidbody->gameObject();
    for (const auto& component : object->Components()) {
        auto* other = dynamic_cast<Rigidbody2D*>(component.get());
        // Only a sibling that already has a state blocks this one. The refused body keeps a null
        // m_state, and ResolveOwner therefore passes over it.
        if (other && other != rigidbody && other->m_state) {
            Log::Warning("'" + object->Name() + "' has more than one 2D rigid body; only the first one acts",
                         rigidbody);
            return;
        }
    }
    auto state = std::make_unique<Body2DState>();
    Body2DState& b = *state;
    b.rigidbody = rigidbody;
    b.ref = rigidbody;
    b.transform = object->transform();
    b.object = object;
    b.id = rigidbody->CreationOrder();
    b2BodyDef def;
    b2Transform pose = Pose2D(b.transform);
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    def.linearVelocity = ToB2(rigidbody->m_velocity);
    def.angularVelocity = glm::radians(rigidbody->m_angularVelocity);
    def.awake = !rigidbody->m_sleepRequested;
    rigidbody->m_sleepRequested = false;
    b.body = m_box2d->CreateBody(&def);
    rigidbody->m_state = &b;
    // The definition leaves the type at Box2D's default, static. The real type has to be set
    // before the pending force and torque are applied, since Box2D ignores both on a body that is
    // not dynamic.
    ApplyBodySettings(b);
    if (rigidbody->m_pendingForce != Vector2(0.0f))
        b.body->ApplyForceToCenter(ToB2(rigidbody->m_pendingForce), true);
    if (rigidbody->m_pendingTorque != 0.0f) b.body->ApplyTorque(rigidbody->m_pendingTorque, true);
    rigidbody->m_pendingForce = Vector2(0.0f);
    rigidbody->m_pendingTorque = 0.0f;
    RecordTransform(b);
    m_bodies.push_back(std::move(state));

    // A new body can take over colliders at or below its object that were static or belonged to a
    // body further up. They are only queued here; the next Flush resolves their owner again.
    std::vector<Collider2D*> colliders;
    object->GetComponentsInChildren<Collider2D>(colliders);
    for (Collider2D* collider : colliders)
        if (collider->m_state) QueueAttach(*collider->m_state);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D* rigidbody) {
    Body2DState* state = rigidbody->m_state;
    if (!state) return;
    Body2DState& b = *state;
    rigidbody->m_velocity = Vector2(0.0f);
    rigidbody->m_angularVelocity = 0.0f;
    // Iterates over a copy because Detach erases from b.colliders. The fixtures must go before
    // DestroyBody, which would free them and leave c.fixtures dangling. Queued colliders look for
    // an owner at a later Flush, when this body's m_state is already null, so they end up on a
    // body further up or become static.
    for (Collider2DState* c : std::vector<Collider2DState*>(b.colliders)) {
        Detach(*c);
        if (!m_world.IsShuttingDown()) QueueAttach(*c);
    }
    m_box2d->DestroyBody(b.body);
    rigidbody->m_state = nullptr;
    auto it = std::find_if(m_bodies.begin(), m_bodies.end(), [&](const auto& p) { return p.get() == &b; });
    if (it != m_bodies.end()) m_bodies.erase(it);
}

// The mass comes last because a change of type or of fixed rotation makes Box2D recompute it from
// the fixtures, which would replace the mass set on the component.
void PhysicsWorld2D::BodySettingsChanged(Body2DState& b) {
    ApplyBodySettings(b);
    ApplyMass(b);
}

void PhysicsWorld2D::ApplyBodySettings(Body2DState& b) {
    Rigidbody2D& rb = *b.rigidbody;
    b2BodyType type = rb.m_type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                      : rb.m_type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                : b2_staticBody;
    // SetType is skipped when nothing changes because Box2D destroys the body's contacts and
    // clears its forces on a real change of type.
    if (b.body->GetType() != type) b.body->SetType(type);
    b.body->SetLinearDamping(rb.m_drag);
    b.body->SetAngularDamping(rb.m_angularDrag);
    b.body->SetGravityScale(rb.m_gravityScale);
    b.body->SetFixedRotation(rb.m_freezeRotation);
    b.body->SetBullet(rb.m_detection == CollisionDetection2D::Continuous);
}

// Gives a dynamic body the component's mass while the fixtures decide how it is spread. It has to
// run again after each change to the fixtures or the type, because Box2D then derives the mass
// from density. Trigger fixtures have density 0 and add nothing.
void PhysicsWorld2D::ApplyMass(Body2DState& b) {
    if (b.body->GetType() != b2_dynamicBody) return;
    const float mass = b.rigidbody->m_mass;
    b.body->ResetMassData(); // from fixtures of density 1
    b2MassData data;
    b.body->GetMassData(&data);
    const float centerSq = b2Dot(data.center, data.center);
    if (data.mass > 0.0f) {
        // Box2D reports inertia about the body's origin, so the part due to the offset centre is
        // taken off, the rest is scaled by the mass ratio, and the offset is added back for the
        // new mass. A centred 2 by 2 box has mass 4 and inertia 2.67; with a mass of 10 the factor
        // is 2.5 and the inertia becomes 6.67.
        float centralInertia = data.I - data.mass * centerSq;
        data.I = centralInertia * (mass / data.mass) + mass * centerSq;
    } else {
        data.center.SetZero();
        // With no mass from fixtures there is nothing to scale, so the body gets the inertia of a
        // unit square about its centre: m * (1 + 1) / 12 = m / 6.
        data.I = mass / 6.0f;
    }
    data.mass = mass;
    b.body->SetMassData(&data);
}

// Moves the body at once, without travelling through what lies between. Waking it lets a sleeping
// body react at its new place, and WriteBack moves the transform so that the next sync sees no
// difference.
void PhysicsWorld2D::Teleport(Body2DState& b, const Vector2& position, float degrees) {
    b.body->SetTransform(ToB2(position), glm::radians(degrees));
    b.body->SetAwake(true);
    WriteBack(b);
}

// Takes the snapshot that SyncBody compares against. The version tells that something moved; the
// parent and the local pose tell whether this transform moved itself or was carried by a parent.
void PhysicsWorld2D::RecordTransform(Body2DState& b) {
    Transform* t = b.transform;
    b.seenVersion = t->WorldVersion();
    b.seenParent = t->Parent();
    b.seenLocalPosition = t->LocalPosition();
    b.seenLocalRotation = t->LocalRotation();
    b.seenScale = t->LossyScale();
}

// Copies the body's pose to the transform, keeping the z position and setting a rotation purely
// about z. The snapshot is refreshed afterwards, otherwise the next sync would take this write for
// a move made by a script.
void PhysicsWorld2D::WriteBack(Body2DState& b) {
    Transform* t = b.transform;
    b2Vec2 p = b.body->GetPosition();
    float z = t->Position().z;
    t->SetPositionAndRotation(Vector3(p.x, p.y, z),
                              Quat::AngleAxis(glm::degrees(b.body->GetAngle()), Vector3(0, 0, 1)));
    b.seenVersion = t->WorldVersion();
    b.seenParent = t->Parent();
    b.seenLocalPosition = t->LocalPosition();
    b.seenLocalRotation = t->LocalRotation();
    // Moving the parent raised the version of the child colliders' transforms too. They did not
    // move relative to the body, so the new version is noted to avoid needless checks.
    if (b.hasChildColliders)
        for (Collider2DState* c : b.colliders)
            if (!c->onBodyObject) c->seenVersion = c->transform->WorldVersion();
}

// --- Colliders ------------------------------------------------------------------------------------------

void PhysicsWorld2D::AddCollider(Collider2D* collider) {
    if (m_shutDown || collider->m_state) return;
    auto state = std::make_unique<Collider2DState>();
    Collider2DState& c = *state;
    c.collider = collider;
    c.ref = collider;
    c.transform = collider->transform();
    c.object = collider->gameObject();
    c.id = collider->CreationOrder();
    c.isTrigger = collider->m_isTrigger;
    c.layer = c.object->Layer();
    // The state joins the world here but has no fixtures until Flush attaches it, so several
    // changes before the next step or query cost one build.
    m_colliders.push_back(std::move(state));
    collider->m_state = &c;
    QueueAttach(c);
}

void PhysicsWorld2D::RemoveCollider(Collider2D* collider) {
    Collider2DState* state = collider->m_state;
    if (!state) return;
    Collider2DState& c = *state;
    Detach(c);
    if (c.pending) m_pending.erase(std::find(m_pending.begin(), m_pending.end(), &c));
    c.pending = false;
    // The state is moved to m_retired rather than deleted, because the pairs of the last step may
    // still point to it when the next step sends its exit messages.
    c.retired = true;
    collider->m_state = nullptr;
    auto it =
        std::find_if(m_colliders.begin(), m_colliders.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != m_colliders.end()) {
        m_retired.push_back(std::move(*it));
        m_colliders.erase(it);
    }
}

// The fixtures disappear at once and are rebuilt at the next Flush. Contact pairs are keyed by the
// collider's creation order and not by its fixtures, so the rebuilt collider keeps the same key.
void PhysicsWorld2D::ColliderChanged(Collider2D* collider) {
    Collider2DState* c = collider->m_state;
    if (!c) return;
    Detach(*c);
    c->isTrigger = collider->m_isTrigger;
    QueueAttach(*c);
}

// The flag keeps a collider from being queued twice, and lets RemoveCollider know that it has an
// entry to erase.
void PhysicsWorld2D::QueueAttach(Collider2DState& c) {
    if (c.pending) return;
    c.pending = true;
    m_pending.push_back(&c);
}

// Walks up from the collider's own transform, so the nearest body wins. Bodies without a state do
// not own colliders; null means the collider is static.
Body2DState* PhysicsWorld2D::ResolveOwner(const Collider2DState& c) const {
    for (Transform* t = c.transform; t; t = t->Parent()) {
        for (const auto& component : t->gameObject()->Components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(component.get());
            if (rb && rb->m_state) return rb->m_state;
        }
    }
    return nullptr;
}

b2Transform PhysicsWorld2D::RelativeTo(const Transform* frame, const Transform* transform) const {
    // Computes inverse(frame) * transform. With the frame at (2, 0) turned 90 degrees, a transform
    // at (2, 3) gets the local position (3, 0).
    return b2MulT(Pose2D(frame), Pose2D(transform));
}

void PhysicsWorld2D::Attach(Collider2DState& c) {
    // An attached collider may be queued again when a body appears above it. Its old fixtures and
    // owner have to be dropped first, or it would exist twice.
    Detach(c);
    c.layer = c.object->Layer();
    c.body = ResolveOwner(c);
    if (c.body) {
        Body2DState& b = *c.body;
        c.onBodyObject = c.object == b.object;
        c.local = RelativeTo(b.transform, c.transform);
        BuildFixtures(c, b.body, c.local);
        b.colliders.push_back(&c);
        // Ordering by creation keeps the list independent of the order in which colliders happened
        // to be attached.
        std::sort(b.colliders.begin(), b.colliders.end(),
                  [](const Collider2DState* x, const Collider2DState* y) { return x->id < y->id; });
        // Remembers whether some collider sits on another object than the body; SyncBody and
        // WriteBack skip their loops over the children when none does.
        b.hasChildColliders = false;
        for (const Collider2DState* other : b.colliders)
            b.hasChildColliders |= !other->onBodyObject;
        ApplyMass(b);
    } else {
        c.onBodyObject = false;
        b2BodyDef def;
        b2Transform pose = Pose2D(c.transform);
        def.type = b2_staticBody;
        def.position = pose.p;
        def.angle = pose.q.GetAngle();
        c.ownBody = m_box2d->CreateBody(&def);
        // The static body itself stands at the collider's pose, so the shapes need no further
        // offset and a later move only has to place the body.
        c.local.SetIdentity();
        BuildFixtures(c, c.ownBody, c.local);
        m_statics.push_back(&c);
    }
    c.seenVersion = c.transform->WorldVersion();
    c.attached = true;
}

// Undoes Attach for either kind of owner and does nothing when not attached. On a shared body only
// this collider's fixtures go, and the mass is computed again without them; a static collider's
// own body is destroyed whole.
void PhysicsWorld2D::Detach(Collider2DState& c) {
    if (!c.attached) return;
    if (c.body) {
        DestroyFixtures(c);
        auto& list = c.body->colliders;
        list.erase(std::find(list.begin(), list.end(), &c));
        ApplyMass(*c.body);
        c.body = nullptr;
    } else {
        // Only the list is cleared, because DestroyBody frees the fixtures together with the body.
        c.fixtures.clear();
        if (c.ownBody) m_box2d->DestroyBody(c.ownBody);
        c.ownBody = nullptr;
        m_statics.erase(std::find(m_statics.begin(), m_statics.end(), &c));
    }
    c.attached = false;
}

void PhysicsWorld2D::DestroyFixtures(Collider2DState& c) {
    for (b2Fixture* fixture : c.fixtures)
        fixture->GetBody()->DestroyFixture(fixture);
    c.fixtures.clear();
}

// Turns the collider's shape into fixtures in the frame of the given body. Position and angle come
// from local, while the scale is multiplied into the sizes because Box2D has none. A polygon can
// need several fixtures, and all of them point back to the same state.
void PhysicsWorld2D::BuildFixtures(Collider2DState& c, b2Body* body, const b2Transform& local) {
    Collider2DShape d = c.collider->Shape();
    Vector3 lossy = glm::abs(c.transform->LossyScale());
    Vector2 scale(lossy.x, lossy.y);
    // Kept so that a later sync can tell a change of scale, which needs new fixtures, from a plain
    // move.
    c.scale = scale;
    b2FixtureDef def;
    def.isSensor = c.isTrigger;
    // Triggers must not add to the mass. Solid shapes share density 1, so each one weighs in by
    // its area until ApplyMass scales the total.
    def.density = c.isTrigger ? 0.0f : 1.0f;
    def.friction = 0.4f;
    def.restitution = 0.0f;
    if (const PhysicsMaterial2D* material = c.collider->SharedMaterial()) {
        def.friction = std::max(0.0f, material->friction);
        def.restitution = std::clamp(material->bounciness, 0.0f, 1.0f);
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto toBody = [&](const Vector2& p) {
        // The offset is in unscaled units, so it is added before scaling. Point (1, 0) with offset
        // (0.5, 0) and scale 2 becomes (3, 0), which is then placed by local.
        return b2Mul(local, b2Vec2((p.x + d.offset.x) * scale.x, (p.y + d.offset.y) * scale.y));
    };
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        // CreateFixture clones the shape, which is why the callers can pass shapes that live on
        // the stack.
        c.fixtures.push_back(body->CreateFixture(&def));
    };
    switch (d.kind) {
    case Collider2DShape::Kind::Circle: {
        b2CircleShape circle;
        circle.m_p = toBody(Vector2(0.0f));
        // A circle cannot stretch, so the larger axis scale is used: radius 0.5 at scale (2, 3)
        // gives 1.5. The lower limit keeps a zero radius or scale from making an empty shape.
        circle.m_radius = std::max(std::abs(d.radius) * std::max(scale.x, scale.y), 1e-3f);
        add(circle);
        break;
    }
    case Collider2DShape::Kind::Box: {
        b2PolygonShape box;
        // SetAsBox takes half extents, so a width of 2 at scale 3 gives 3. The minimum keeps a
        // flat box from collapsing to a line.
        float hx = std::max(std::abs(d.size.x * scale.x) * 0.5f, 2.5e-3f);
        float hy = std::max(std::abs(d.size.y * scale.y) * 0.5f, 2.5e-3f);
        box.SetAsBox(hx, hy, toBody(Vector2(0.0f)), local.q.GetAngle());
        add(box);
        break;
    }
    case Collider2DShape::Kind::Polygon: {
        std::vector<Vector2> points;
        if (d.points)
            for (const Vector2& p : *d.points) {
                b2Vec2 q = toBody(p);
                points.emplace_back(q.x, q.y);
            }
        float area = points.size() >= 3 ? SignedArea(points) : 0.0f;
        // Fewer than three points, or points on one line, enclose nothing. The collider stays
        // attached without fixtures, and ColliderBounds then reports an empty box at its position.
        if (std::abs(area) < 1e-6f) {
            Log::Warning("The polygon collider of '" + c.object->Name() + "' has no area", c.collider);
            break;
        }
        // IsConvex and Triangulate both rely on counter-clockwise order, so a clockwise outline is
        // reversed first.
        if (area < 0.0f) std::reverse(points.begin(), points.end());
        auto addPolygon = [&](const Vector2* p, size_t count) {
            b2Vec2 vertices[b2_maxPolygonVertices];
            for (size_t i = 0; i < count; ++i)
                vertices[i] = ToB2(p[i]);
            b2PolygonShape polygon;
            polygon.Set(vertices, static_cast<int32>(count));
            add(polygon);
        };
        // One fixture is enough for a convex outline within Box2D's vertex limit. Dented or longer
        // outlines are split, since a Box2D polygon has to be convex.
        if (points.size() <= b2_maxPolygonVertices && IsConvex(points)) {
            addPolygon(points.data(), points.size());
        } else {
            for (const auto& triangle : Triangulate(points)) {
                // Box2D welds points closer than its slop: skip slivers it would reject.
                if (std::abs(Cross(triangle[1] - triangle[0], triangle[2] - triangle[0])) < 1e-5f) continue;
                addPolygon(triangle.data(), 3);
            }
        }
        break;
    }
    }
}

// Rebuilds the fixtures in place after a change of scale, which alters both the sizes and the
// children's offsets. The colliders stay in the list, so the loop can run on it directly, and the
// mass is computed once at the end.
void PhysicsWorld2D::RebuildBody(Body2DState& b) {
    for (Collider2DState* c : b.colliders) {
        DestroyFixtures(*c);
        c->local = RelativeTo(b.transform, c->transform);
        BuildFixtures(*c, b.body, c->local);
        c->seenVersion = c->transform->WorldVersion();
    }
    ApplyMass(b);
}

// --- Sync -----------------------------------------------------------------------------------------------

void PhysicsWorld2D::Flush() {
    if (m_shutDown) return;
    if (m_matrixVersion != Physics::LayerMatrixVersion()) RefreshFiltering();
    for (size_t i = 0; i < m_pending.size(); ++i) {
        Collider2DState* c = m_pending[i];
        // Cleared before attaching, so that the collider can be queued again later.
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
    // Layers are polled, as a layer change does not raise the transform's version. The cached
    // layer is updated before Refilter because the filter reads it.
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
    // Colliders that changed owner during the sync were detached and queued; attaching them now
    // keeps them from being absent from the coming step or query.
    if (!m_pending.empty()) Flush();
}

// Moves a body to where its transform was put, in the way that fits its type, then checks the
// colliders on child objects. The step length is needed to turn a kinematic move into a velocity.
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
                // The velocity is saved only at the first move before a step. A second sync would
                // otherwise save the travel velocity as if it were the body's own.
                b.restoreVelocity = b.body->GetLinearVelocity();
                b.restoreAngularVelocity = b.body->GetAngularVelocity();
            }
            // Velocity is distance over time: 0.1 units in a step of 0.02 needs 5 units per
            // second, which lands on the target at the end of the step.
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
    // This check runs even when the body's transform did not change, because a child can move on
    // its own.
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
            // Detach erased from the list being iterated, so the loop cannot go on. SyncTransforms
            // attaches the collider again through its final Flush.
            return;
        }
        b2Transform local = RelativeTo(b.transform, c->transform);
        Vector3 lossy = glm::abs(c->transform->LossyScale());
        // A child carried along by its body has a new version but the same relative pose and
        // scale. Its fixtures, and the contacts on them, are then left alone.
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
    // An owner above means the collider is no longer static. Detach takes it out of m_statics,
    // which is why the calling loop checks the slot again before advancing.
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
    // Written as a negated comparison so that NaN is refused as well as zero and negative steps;
    // the velocities below divide by the step.
    if (m_shutDown || !(step > 0.0f)) return;
    // Stored before SyncTransforms, which uses it to work out the kinematic velocities.
    m_lastStep = step;
    if (Physics2D::gravity != m_gravity) {
        m_gravity = Physics2D::gravity;
        m_box2d->SetGravity(ToB2(m_gravity));
    }
    SyncTransforms();
    for (auto& body : m_bodies) {
        Body2DState& b = *body;
        Rigidbody2D& rb = *b.rigidbody;
        // A requested move overrides the target that the sync took from the transform. When only
        // one half is requested, the other keeps the body's present value, so a pure rotation
        // stays in place.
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
                // The simulation decides where this body ends, so its pose is written back to the
                // transform instead of the transform being imposed on the body.
                b.followsTransform = false;
            }
        }
        // Read after the moves are set up and before the solver runs, so collision messages report
        // the speed of approach and not the speed left after the impact.
        b.stepStartVelocity = b.body->GetLinearVelocity();
    }
    // States retired up to here can appear in the last step's pairs but not in new ones, as their
    // fixtures are gone. They can be freed once this step's messages are sent.
    m_retiredBeforeStep = m_retired.size();

    m_box2d->Step(step, kVelocityIterations, kPositionIterations);

    for (auto& body : m_bodies) {
        Body2DState& b = *body;
        if (b.moving) {
            b.moving = false;
            // The travel velocity served this one step. Without restoring the old one, the body
            // would carry on at that speed.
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
        // Sleeping bodies have not moved, so their transforms and versions stay untouched.
        if (b.body->GetType() != b2_staticBody && b.body->IsAwake()) WriteBack(b);
    }

    // Messages go out only after all bodies are written back, so handlers see final poses and can
    // add or remove components without disturbing the loops above.
    ScanContacts();
    DispatchMessages();
    if (m_retiredBeforeStep > 0) {
        // Only the front of the list is freed. States retired by handlers during the dispatch were
        // appended behind and may be in the pairs just saved, so they wait for the next step.
        m_retired.erase(m_retired.begin(), m_retired.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                   m_retiredBeforeStep, m_retired.size())));
        m_retiredBeforeStep = 0;
    }
}

// --- Messages -------------------------------------------------------------------------------------------

namespace {

// Combines the callback bits of an object's components and caches the result. The number of
// components and the id of the last one serve as the cache key; an object without components uses
// -1.
uint8_t ReceiverMask2D(const GameObject* object, ReceiverCache& cache) {
    const auto& components = object->Components();
    const size_t count = components.size();
    const int64_t lastId = count ? components.back()->InstanceId() : -1;
    if (count != cache.count || lastId != cache.lastId) {
        uint8_t mask = 0;
        for (const auto& component : components)
            mask |= component->CallbackMask();
        cache.count = count;
        cache.lastId = lastId;
        cache.mask = mask;
    }
    return cache.mask;
}

template <class F>
void ForEachReceiver2D(const Collider2DState& c, uint8_t bit, F&& call) {
    PhysicsDetail::ForEachReceiver(c.object, c.body ? c.body->object : nullptr, bit, call);
}

} // namespace

// Messages can go to the collider's own object and to the object of its body. The second is asked
// only when it is a different object, and a static collider has none.
bool PhysicsWorld2D::Listens(Collider2DState& c, uint8_t bit) const {
    if (ReceiverMask2D(c.object, c.receivers) & bit) return true;
    return c.body && c.body->object != c.object && (ReceiverMask2D(c.body->object, c.body->receivers) & bit);
}

// Builds the sorted list of touching pairs that somebody listens to. Pairs without a listener are
// dropped here, which saves copying their contact points.
void PhysicsWorld2D::ScanContacts() {
    m_current.clear();
    m_currentRecords.clear();
    for (b2Contact* contact = m_box2d->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2DState* ca = StateOf(fa);
        Collider2DState* cb = StateOf(fb);
        if (!ca || !cb || ca == cb) continue;
        const bool trigger = fa->IsSensor() || fb->IsSensor();
        const uint8_t bit = trigger ? ComponentCallback::Trigger2D : ComponentCallback::Collision2D;
        const bool la = Listens(*ca, bit);
        const bool lb = Listens(*cb, bit);
        if (!la && !lb) continue;
        Pair pair;
        pair.trigger = trigger;
        // The older collider becomes side a whichever fixture Box2D puts first, so a pair keeps
        // the same key from step to step.
        const bool aFirst = ca->id < cb->id;
        pair.a = aFirst ? ca : cb;
        pair.b = aFirst ? cb : ca;
        pair.aListens = aFirst ? la : lb;
        pair.bListens = aFirst ? lb : la;
        pair.keyA = pair.a->id;
        pair.keyB = pair.b->id;
        if (!trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            const int points = contact->GetManifold()->pointCount;
            // Box2D's normal points from fixture A to fixture B.
            b2Vec2 normal = aFirst ? -manifold.normal : manifold.normal;
            pair.first = static_cast<uint32_t>(m_currentRecords.size());
            pair.count = static_cast<uint32_t>(points);
            for (int p = 0; p < points; ++p)
                m_currentRecords.push_back({manifold.points[p], normal, manifold.separations[p]});
            auto begin = m_currentRecords.begin() + pair.first;
            // Insertion sort by separation, which is negative for overlap, so the deepest point
            // comes first: -0.01 and -0.03 become -0.03 and -0.01.
            for (auto it = begin + 1; it < begin + points; ++it)
                for (auto k = it; k > begin && k->separation < (k - 1)->separation; --k)
                    std::iter_swap(k, k - 1);
        }
        m_current.push_back(pair);
    }
    std::sort(m_current.begin(), m_current.end(), [](const Pair& x, const Pair& y) {
        if (x.keyA != y.keyA) return x.keyA < y.keyA;
        if (x.keyB != y.keyB) return x.keyB < y.keyB;
        // Colliders with several fixtures can give several contacts for one pair. The one with the
        // most points sorts first and is the one std::unique keeps: of counts 1 and 2, the 2
        // survives.
        return x.count > y.count;
    });
    auto last = std::unique(m_current.begin(), m_current.end(), [](const Pair& x, const Pair& y) {
        return x.keyA == y.keyA && x.keyB == y.keyB;
    });
    m_current.erase(last, m_current.end());
}

void PhysicsWorld2D::DispatchMessages() {
    MergePairs(
        m_current, m_previous, [&](Pair& p) { Deliver(p, Phase::Enter, m_currentRecords); },
        [&](Pair& p) { Deliver(p, Phase::Stay, m_currentRecords); },
        [&](Pair& p) { Deliver(p, Phase::Exit, m_previousRecords); });
    // Pairs refer to their points by index, so both lists have to be swapped together. The old
    // buffers are reused and cleared by the next scan.
    std::swap(m_previous, m_current);
    std::swap(m_previousRecords, m_currentRecords);
}

// Sends one phase of a pair to both sides, each seeing the other as its partner. The references
// are looked up again for each side because a handler on the first side may have destroyed a
// collider; in that case nothing more is sent for the pair.
void PhysicsWorld2D::Deliver(Pair& pair, Phase phase, const std::vector<Record>& records) {
    Collider2DState* sides[2] = {pair.a, pair.b};
    for (int s = 0; s < 2; ++s) {
        Collider2DState& self = *sides[s];
        Collider2DState& other = *sides[1 - s];
        Collider2D* selfCollider = self.ref.Get();
        Collider2D* otherCollider = other.ref.Get();
        if (!selfCollider || !otherCollider) continue;
        const uint8_t bit = pair.trigger ? ComponentCallback::Trigger2D : ComponentCallback::Collision2D;
        const bool listens =
            phase == Phase::Exit ? Listens(self, bit) : (s == 0 ? pair.aListens : pair.bListens);
        if (!listens) continue;
        if (pair.trigger) {
            ForEachReceiver2D(self, bit, [&](Component* receiver) {
                switch (phase) {
                case Phase::Enter:
                    receiver->SafeCall("OnTriggerEnter2D",
                                       [&] { receiver->OnTriggerEnter2D(otherCollider); });
                    break;
                case Phase::Stay:
                    receiver->SafeCall("OnTriggerStay2D", [&] { receiver->OnTriggerStay2D(otherCollider); });
                    break;
                case Phase::Exit:
                    receiver->SafeCall("OnTriggerExit2D", [&] { receiver->OnTriggerExit2D(otherCollider); });
                    break;
                }
            });
            continue;
        }
        auto fill = [&](Collision2D& collision) {
            collision.collider = otherCollider;
            collision.rigidbody = other.body ? other.body->rigidbody : nullptr;
            // Static colliders have no body and count as standing still. With self at (3, 0) and
            // the other at (-1, 0) the relative velocity is (4, 0); the other side receives (-4,
            // 0).
            b2Vec2 selfVelocity = self.body ? self.body->stepStartVelocity : b2Vec2(0.0f, 0.0f);
            b2Vec2 otherVelocity = other.body ? other.body->stepStartVelocity : b2Vec2(0.0f, 0.0f);
            collision.relativeVelocity = FromB2(selfVelocity - otherVelocity);
            collision.contacts.clear();
            // The colliders no longer touch, so an exit message has an empty contact list.
            if (phase == Phase::Exit) return;
            // The stored normal points towards side a. Flipping it for side b makes the normal
            // point towards the receiver on both sides.
            const float sign = s == 0 ? 1.0f : -1.0f;
            for (uint32_t k = 0; k < pair.count; ++k) {
                const Record& record = records[pair.first + k];
                collision.contacts.push_back({FromB2(record.point), FromB2(sign * record.normal),
                                              record.separation, selfCollider, otherCollider});
            }
        };
        auto call = [&](Component* receiver, const Collision2D& collision) {
            switch (phase) {
            case Phase::Enter:
                receiver->SafeCall("OnCollisionEnter2D", [&] { receiver->OnCollisionEnter2D(collision); });
                break;
            case Phase::Stay:
                receiver->SafeCall("OnCollisionStay2D", [&] { receiver->OnCollisionStay2D(collision); });
                break;
            case Phase::Exit:
                receiver->SafeCall("OnCollisionExit2D", [&] { receiver->OnCollisionExit2D(collision); });
                break;
            }
        };
        ForEachReceiver2D(self, bit, [&](Component* receiver) {
            // With reuse on, one shared object is filled again before each call and saves
            // allocations; a handler that keeps a reference to it will see it overwritten. With
            // reuse off, each receiver gets an object of its own.
            if (Physics::reuseCollisionCallbacks) {
                fill(m_collision);
                call(receiver, m_collision);
            } else {
                Collision2D fresh;
                fill(fresh);
                call(receiver, fresh);
            }
        });
    }
}

// --- Queries --------------------------------------------------------------------------------------------

namespace {

// Collects hits while Box2D walks the ray, in no particular order. The value returned steers the
// walk: -1 ignores the fixture, a fraction shortens the ray to that point, and 1 goes on at full
// length.
class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(LayerMask mask, bool triggers, bool closest, std::vector<RaycastHit2D>& out, float length)
        : m_mask(mask), m_triggers(triggers), m_closest(closest), m_out(out), m_length(length) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2DState* c = StateOf(fixture);
        if (!c || c->retired || !m_mask.Contains(c->layer)) return -1.0f;
        if (fixture->IsSensor() && !m_triggers) return -1.0f;
        RaycastHit2D hit;
        hit.collider = c->collider;
        hit.rigidbody = c->body ? c->body->rigidbody : nullptr;
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        hit.fraction = fraction;
        // The fraction runs from 0 to 1 along the ray, so 0.25 on a ray of length 20 is a distance
        // of 5.
        hit.distance = fraction * m_length;
        if (m_closest) {
            if (m_out.empty()) {
                m_out.push_back(hit);
            } else if (fraction < m_out[0].fraction) {
                m_out[0] = hit;
            }
            // Shortening the ray to this hit lets Box2D skip whatever lies further away.
            return fraction;
        }
        // A collider made of several fixtures can be hit more than once; it is reported once, at
        // its nearest point.
        for (RaycastHit2D& seen : m_out) {
            if (seen.collider == hit.collider) {
                if (fraction < seen.fraction) seen = hit;
                return 1.0f;
            }
        }
        m_out.push_back(hit);
        return 1.0f;
    }

private:
    LayerMask m_mask;
    bool m_triggers;
    bool m_closest;
    std::vector<RaycastHit2D>& m_out;
    float m_length;
};

} // namespace

int PhysicsWorld2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, LayerMask mask,
                            bool hitTriggers, bool closestOnly, std::vector<RaycastHit2D>& out) {
    // Cleared before the early returns, so a refused cast leaves no old hits behind.
    out.clear();
    if (m_shutDown) return 0;
    if (Physics::autoSyncTransforms) {
        SyncTransforms();
    } else {
        // Without automatic sync, structural changes still apply, but the ray meets colliders
        // where the last sync or step left them.
        Flush();
    }
    float lengthSq = glm::dot(direction, direction);
    // A direction too short to normalise, a distance of zero or less, and NaN in either one all
    // give no hits.
    if (!(lengthSq > 1e-10f) || !(distance > 0.0f)) return 0;
    Vector2 dir = direction / std::sqrt(lengthSq);
    float length = std::isinf(distance) ? kUnlimited : std::min(distance, kUnlimited);
    RayCollector collector(mask, hitTriggers, closestOnly, out, length);
    m_box2d->RayCast(&collector, ToB2(origin), ToB2(origin + dir * length));
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.fraction != y.fraction) return x.fraction < y.fraction;
        // Equal fractions are ordered by creation, which makes the result independent of Box2D's
        // order of visits.
        return x.collider->CreationOrder() < y.collider->CreationOrder();
    });
    return static_cast<int>(out.size());
}

// Tests the fixtures as they stand, triggers included, without flushing or syncing first. A
// collider still waiting for its fixtures contains no point.
bool PhysicsWorld2D::OverlapPoint(const Collider2DState& c, const Vector2& point) const {
    for (const b2Fixture* fixture : c.fixtures)
        if (fixture->TestPoint(ToB2(point))) return true;
    return false;
}

Bounds PhysicsWorld2D::ColliderBounds(const Collider2DState& c) const {
    Vector3 position = c.transform->Position();
    if (c.fixtures.empty()) return Bounds(position, Vector3(0.0f));
    // Circles and polygons have a single child shape, so index 0 covers the whole fixture. The
    // boxes of all fixtures are joined, and the result is flat at the transform's z.
    b2AABB box = c.fixtures[0]->GetAABB(0);
    for (const b2Fixture* fixture : c.fixtures)
        box.Combine(fixture->GetAABB(0));
    return Bounds::FromMinMax(Vector3(box.lowerBound.x, box.lowerBound.y, position.z),
                              Vector3(box.upperBound.x, box.upperBound.y, position.z));
}

} // namespace Tallowmere::Engine
