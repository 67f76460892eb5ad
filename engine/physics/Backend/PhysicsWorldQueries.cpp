// Ray casts and bounds. The broad phase finds the candidates; every collider is then tested exactly
// against its own geometry, so that a ray starting inside a collider passes out of it without a hit.

#include "engine/core/GameObject.h"
#include "engine/physics/Backend/DynamicsWorld.h"
#include "engine/physics/Backend/PhysicsWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine {

using namespace PhysicsDetail;

namespace {

// Compared with a single direction component in the box and plane tests, but with a squared length
// in the capsule test, where it stands for a sideways part of about 1e-6.
constexpr float kParallel = 1e-12f;
// The broad phase needs an end point; no level reaches this far.
constexpr float kUnlimited = 1.0e6f;

// Gathers candidates without judging them; layers, triggers and exact geometry are checked later
// in Raycast. The list belongs to the caller and has to outlive the collector.
class CandidateCollector final : public btBroadphaseRayCallback {
public:
    explicit CandidateCollector(std::vector<const btCollisionObject*>& out) : m_out(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        m_out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    std::vector<const btCollisionObject*>& m_out;
};

// First entry of the ray o + t d (|d| = 1) into a sphere; none when o is inside.
bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& center, float r, float& t,
               btVector3& normal) {
    btVector3 m = o - center;
    // With |d| = 1 the hit solves t² + 2bt + c = 0. From 3 units away, aiming at the centre of a
    // sphere of radius 1: c = 8, b = -3, disc = 1, so t = 3 - 1 = 2.
    float c = m.length2() - r * r;
    if (c <= 0.0f) return false;
    float b = m.dot(d);
    // The origin is outside here, so a ray heading away from the centre can't meet the sphere.
    if (b > 0.0f) return false;
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    // Only rounding can push t below zero at this point, when the origin almost touches the
    // surface.
    if (t < 0.0f) t = 0.0f;
    normal = (m + d * t) / r;
    return true;
}

} // namespace

// A collider with its own collision object takes that object's pose. One that shares the body's
// object is a compound child, placed relative to the centre of mass, or the lone solid shape,
// whose pose is the body's pose itself.
btTransform PhysicsWorld::ShapeWorld(const ColliderState& c) const {
    if (c.ownObject) return c.ownObject->getWorldTransform();
    if (c.body) {
        const btTransform& body = c.body->body->getWorldTransform();
        if (c.body->compound && c.childIndex >= 0)
            return body * c.body->compound->getChildTransform(c.childIndex);
        return body;
    }
    return StaticPose(c);
}

// Moves the ray into the shape's local space and solves it there. The transform only rotates and
// shifts, so t is the same distance in both spaces. That needs a dir of unit length. t and normal
// are written only on a hit.
bool PhysicsWorld::RayShape(const ColliderState& c, const btVector3& origin, const btVector3& dir,
                            float maxDistance, float& t, btVector3& normal) const {
    btTransform world = ShapeWorld(c);
    btVector3 o = world.invXform(origin);
    // A vector times a matrix multiplies by the transpose, which for a rotation is the inverse.
    btVector3 d = dir * world.getBasis();
    btVector3 n(0, 0, 0);
    float hit = 0.0f;
    switch (c.kind) {
    case ColliderShape::Kind::Box: {
        float enter = -SIMD_INFINITY;
        float exit = SIMD_INFINITY;
        int axis = -1;
        bool inside = true;
        // Each axis limits the ray to the stretch between two faces; the box is hit where all
        // three stretches overlap. With half extents of 1, o = (-3, 0, 0) and d = (1, 0, 0), x
        // gives 2 to 4 while y and z are parallel and within the faces, so the hit is at 2 with
        // normal -x.
        for (int i = 0; i < 3; ++i) {
            float h = c.halfExtents[i];
            if (std::abs(o[i]) > h) inside = false;
            if (std::abs(d[i]) < kParallel) {
                if (std::abs(o[i]) > h) return false;
                continue;
            }
            float t1 = (-h - o[i]) / d[i];
            float t2 = (h - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > enter) {
                enter = t1;
                axis = i;
            }
            exit = std::min(exit, t2);
        }
        // enter > exit means the stretches don't overlap; a negative enter means the box lies
        // behind the origin.
        if (inside || axis < 0 || enter > exit || enter < 0.0f) return false;
        hit = enter;
        n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
        break;
    }
    case ColliderShape::Kind::Sphere:
        if (!RaySphere(o, d, btVector3(0, 0, 0), c.radius, hit, n)) return false;
        break;
    case ColliderShape::Kind::Capsule: {
        const int a = c.axis;
        const float hh = c.halfHeight;
        const float r = c.radius;
        btVector3 closest(0, 0, 0);
        // The nearest point of the core segment decides whether the ray starts inside, for the
        // cylinder and both ends at once.
        closest[a] = std::clamp(o[a], -hh, hh);
        if ((o - closest).length2() <= r * r) return false; // starts inside
        bool found = false;
        float best = SIMD_INFINITY;
        btVector3 op = o, dp = d;
        // Without the axis component the cylinder becomes a circle. dp is no longer of unit
        // length, so its squared length A stays in the quadratic.
        op[a] = 0.0f;
        dp[a] = 0.0f;
        float A = dp.length2();
        if (A > kParallel) {
            float B = op.dot(dp);
            float C = op.length2() - r * r;
            float disc = B * B - A * C;
            if (disc >= 0.0f) {
                float tc = (-B - std::sqrt(disc)) / A;
                float along = o[a] + d[a] * tc;
                // The infinite cylinder counts only between the two end centres; beyond them the
                // spheres below decide.
                if (tc >= 0.0f && along >= -hh && along <= hh) {
                    best = tc;
                    n = (op + dp * tc) / r;
                    found = true;
                }
            }
        }
        // The half of each sphere that lies within the cylinder needs no special case: the ray
        // meets the cylinder wall first, and the smaller t wins.
        for (float end : {-hh, hh}) {
            btVector3 center(0, 0, 0);
            center[a] = end;
            float ts;
            btVector3 ns;
            if (RaySphere(o, d, center, r, ts, ns) && ts < best) {
                best = ts;
                n = ns;
                found = true;
            }
        }
        if (!found) return false;
        hit = best;
        break;
    }
    case ColliderShape::Kind::ConvexMesh: {
        if (c.planes.empty()) return false;
        float enter = -SIMD_INFINITY;
        float exit = SIMD_INFINITY;
        bool inside = true;
        for (const btVector4& plane : c.planes) {
            btVector3 pn(plane.x(), plane.y(), plane.z());
            // Positive means outside this plane. A point is inside the mesh only if no plane has
            // it outside.
            float dist = pn.dot(o) + plane.w();
            float denom = pn.dot(d);
            if (dist > 0.0f) inside = false;
            if (std::abs(denom) < kParallel) {
                if (dist > 0.0f) return false;
                continue;
            }
            float tp = -dist / denom;
            // Against the normal the ray enters the plane's inner side, along it the ray leaves.
            // The last entry is the hit if it comes before the first exit.
            if (denom < 0.0f) {
                if (tp > enter) {
                    enter = tp;
                    n = pn;
                }
            } else {
                exit = std::min(exit, tp);
            }
        }
        // If no plane was entered, enter is still minus infinity and is refused here as well.
        if (inside || enter > exit || enter < 0.0f) return false;
        hit = enter;
        break;
    }
    }
    if (hit > maxDistance) return false;
    t = hit;
    normal = world.getBasis() * n;
    return true;
}

// Replaces the contents of out and returns their number: the nearest hit alone with closestOnly,
// otherwise the hits sorted by distance.
int PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers,
                          bool closestOnly, std::vector<RaycastHit>& out) {
    out.clear();
    if (m_shutDown) return 0;
    if (Physics::autoSyncTransforms) {
        SyncTransforms();
    } else {
        Flush();
    }
    float lengthSq = glm::dot(ray.direction, ray.direction);
    // Written as negations so that NaN is refused too.
    if (!(lengthSq > 1e-10f) || !(maxDistance > 0.0f)) return 0;
    // The broad phase works on stored boxes, so they must be refreshed before the ray test if
    // anything has moved.
    if (m_aabbsStale) {
        m_dynamics->updateAabbs();
        m_aabbsStale = false;
    }
    btVector3 origin = ToBt(ray.origin);
    btVector3 dir = ToBt(ray.direction / std::sqrt(lengthSq));
    // An infinite length would turn a zero direction component into NaN in the end point.
    float length = std::isinf(maxDistance) ? kUnlimited : std::min(maxDistance, kUnlimited);
    btVector3 to = origin + dir * length;

    m_rayCandidates.clear();
    CandidateCollector collector(m_rayCandidates);
    for (int i = 0; i < 3; ++i) {
        // Bullet's ray test reads these fields from the callback, so they must be filled before
        // rayTest. The large value stands in for a division by zero.
        collector.m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
        collector.m_signs[i] = collector.m_rayDirectionInverse[i] < 0.0f;
    }
    collector.m_lambda_max = dir.dot(to - origin);
    m_broadphase->rayTest(origin, to, collector);

    auto test = [&](const ColliderState& c) {
        if (!mask.Contains(c.layer)) return;
        if (c.isTrigger && !hitTriggers) return;
        float t;
        btVector3 normal;
        if (!RayShape(c, origin, dir, maxDistance, t, normal)) return;
        RaycastHit hit;
        hit.collider = c.collider;
        hit.rigidbody = c.body ? c.body->rigidbody : nullptr;
        hit.point = FromBt(origin + dir * t);
        hit.normal = FromBt(normal);
        hit.distance = t;
        out.push_back(hit);
    };
    for (const btCollisionObject* object : m_rayCandidates) {
        auto* info = static_cast<const ActorInfo*>(object->getUserPointer());
        if (!info) continue;
        // The solid colliders of a body share its one collision object, so each is tested in turn.
        // Triggers have objects of their own and arrive as separate candidates; testing them here
        // as well would report them twice.
        if (info->body && object == info->body->body.get()) {
            for (const ColliderState* c : info->body->colliders)
                if (!c->isTrigger) test(*c);
        } else if (auto* c =
                       static_cast<const ColliderState*>(object->getCollisionShape()->getUserPointer())) {
            test(*c);
        }
    }
    // Equal distances fall back to creation order, so the result doesn't depend on the order in
    // which the broad phase found the candidates.
    auto nearer = [](const RaycastHit& x, const RaycastHit& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider->CreationOrder() < y.collider->CreationOrder();
    };
    if (closestOnly) {
        if (out.size() > 1) {
            auto best = std::min_element(out.begin(), out.end(), nearer);
            // Copied first, because best points into the vector that is about to be cleared.
            RaycastHit keep = *best;
            out.clear();
            out.push_back(keep);
        }
    } else {
        std::sort(out.begin(), out.end(), nearer);
    }
    return static_cast<int>(out.size());
}

// Tests one collider without layer mask, trigger setting or broad phase, and without syncing
// transforms first. hit is left untouched on a miss.
bool PhysicsWorld::RaycastCollider(const ColliderState& c, const Ray& ray, float maxDistance,
                                   RaycastHit& hit) const {
    float lengthSq = glm::dot(ray.direction, ray.direction);
    if (!c.attached || !(lengthSq > 1e-10f) || !(maxDistance > 0.0f)) return false;
    btVector3 origin = ToBt(ray.origin);
    btVector3 dir = ToBt(ray.direction / std::sqrt(lengthSq));
    float t;
    btVector3 normal;
    if (!RayShape(c, origin, dir, maxDistance, t, normal)) return false;
    hit.collider = c.collider;
    hit.rigidbody = c.body ? c.body->rigidbody : nullptr;
    hit.point = FromBt(origin + dir * t);
    hit.normal = FromBt(normal);
    hit.distance = t;
    return true;
}

Bounds PhysicsWorld::ColliderBounds(const ColliderState& c) const {
    // With no shape in the world the result is a box without extent at the object's position.
    if (!c.attached || !c.shape) return Bounds(c.transform->Position(), Vector3(0.0f));
    btVector3 lo, hi;
    c.shape->getAabb(ShapeWorld(c), lo, hi);
    return Bounds::FromMinMax(FromBt(lo), FromBt(hi));
}

} // namespace Tallowmere::Engine
