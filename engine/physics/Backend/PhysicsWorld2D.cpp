#include "engine/physics/Backend/PhysicsWorld2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/World.h"
#include "engine/physics/Backend/Box2DMath.h"
#include "engine/physics/Backend/RecordSetup.h"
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
    if (m_shutDown || rigidbody->m_state) return;
    if (AnotherBodyActs(
            rigidbody, [](Rigidbody2D* other) { return other->m_state != nullptr; }, "2D rigid body"))
        return;
    auto state = std::make_unique<Body2DState>();
    Body2DState& b = *state;
    TakeComponent(b, &Body2DState::rigidbody, rigidbody);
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
    ApplyBodySettings(b);
    if (rigidbody->m_pendingForce != Vector2(0.0f))
        b.body->ApplyForceToCenter(ToB2(rigidbody->m_pendingForce), true);
    if (rigidbody->m_pendingTorque != 0.0f) b.body->ApplyTorque(rigidbody->m_pendingTorque, true);
    rigidbody->m_pendingForce = Vector2(0.0f);
    rigidbody->m_pendingTorque = 0.0f;
    RecordTransform(b);
    m_bodies.push_back(std::move(state));

    std::vector<Collider2D*> colliders;
    b.object->GetComponentsInChildren<Collider2D>(colliders);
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
    TakeComponent(c, &Collider2DState::collider, collider);
    c.isTrigger = collider->m_isTrigger;
    c.layer = c.object->Layer();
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

} // namespace Tallowmere::Engine
