// 2D ray casts, point tests and collider bounds, on Box2D's broad phase.

#include "engine/physics/Backend/Box2DMath.h"
#include "engine/physics/Backend/PhysicsWorld2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine {

using namespace PhysicsDetail;

namespace {

// The ray of an unlimited cast ends here; no level reaches this far.
constexpr float kUnlimited = 1.0e5f;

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
        hit.distance = fraction * m_length;
        if (m_closest) {
            if (m_out.empty()) {
                m_out.push_back(hit);
            } else if (fraction < m_out[0].fraction) {
                m_out[0] = hit;
            }
            return fraction;
        }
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
    out.clear();
    if (m_shutDown) return 0;
    if (Physics::autoSyncTransforms) {
        SyncTransforms();
    } else {
        Flush();
    }
    float lengthSq = glm::dot(direction, direction);
    if (!(lengthSq > 1e-10f) || !(distance > 0.0f)) return 0;
    Vector2 dir = direction / std::sqrt(lengthSq);
    float length = std::isinf(distance) ? kUnlimited : std::min(distance, kUnlimited);
    RayCollector collector(mask, hitTriggers, closestOnly, out, length);
    m_box2d->RayCast(&collector, ToB2(origin), ToB2(origin + dir * length));
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.fraction != y.fraction) return x.fraction < y.fraction;
        return x.collider->CreationOrder() < y.collider->CreationOrder();
    });
    return static_cast<int>(out.size());
}

bool PhysicsWorld2D::OverlapPoint(const Collider2DState& c, const Vector2& point) const {
    for (const b2Fixture* fixture : c.fixtures)
        if (fixture->TestPoint(ToB2(point))) return true;
    return false;
}

Bounds PhysicsWorld2D::ColliderBounds(const Collider2DState& c) const {
    Vector3 position = c.transform->Position();
    if (c.fixtures.empty()) return Bounds(position, Vector3(0.0f));
    b2AABB box = c.fixtures[0]->GetAABB(0);
    for (const b2Fixture* fixture : c.fixtures)
        box.Combine(fixture->GetAABB(0));
    return Bounds::FromMinMax(Vector3(box.lowerBound.x, box.lowerBound.y, position.z),
                              Vector3(box.upperBound.x, box.upperBound.y, position.z));
}

} // namespace Tallowmere::Engine
