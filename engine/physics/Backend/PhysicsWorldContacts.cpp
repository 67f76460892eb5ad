// Contact and trigger messages: the touching collider pairs of a step are compared with those of the
// step before; new pairs get an enter message, kept ones a stay message and gone ones an exit message,
// on both sides, in the order of the colliders' creation.

#include "engine/core/GameObject.h"
#include "engine/physics/Backend/DynamicsWorld.h"
#include "engine/physics/Backend/MessageDispatch.h"
#include "engine/physics/Backend/OverlapFilter.h"
#include "engine/physics/Backend/PhysicsWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Tallowmere::Engine {

using namespace PhysicsDetail;

namespace {

// Collects the triggers a fast body's collider passed through during the step.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    // Keeps references only, so the collider state, the info and the hit list must outlive the
    // sweep. Hits are appended and never cleared here; the caller empties the list before each
    // collider.
    SweepCollector(const ColliderState& self, const ActorInfo& info, std::vector<ColliderState*>& hits)
        : m_self(self), m_info(info), m_hits(hits) {}

    // Bullet asks this for each broadphase candidate before the costlier shape test. It replaces
    // the base class's group and mask test entirely. An object without an ActorInfo is skipped,
    // and a solid collider facing a solid object is rejected before the overlap filter is asked.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* other = static_cast<const ActorInfo*>(object->getUserPointer());
        if (!other) return false;
        // A solid collider looks for triggers; a trigger for anything.
        if (!m_self.isTrigger && !other->trigger) return false;
        return OverlapFilter::Collides(&m_info, other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->isCompound()) {
            // For a compound, Bullet passes the index of the child that was hit in
            // m_triangleIndex. Without a valid index the collider can't be told, so shape becomes
            // null and the hit is dropped.
            int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            auto* compound = static_cast<const btCompoundShape*>(shape);
            shape = index >= 0 && index < compound->getNumChildShapes() ? compound->getChildShape(index)
                                                                        : nullptr;
        }
        auto* other = shape ? static_cast<ColliderState*>(shape->getUserPointer()) : nullptr;
        // needsCollision judged the object as a whole, but the children of a compound are
        // colliders with layers of their own, so the layer matrix is asked again for the child
        // that was hit. The search through m_hits keeps a collider that is reported twice to one
        // entry.
        if (other && Physics::GetLayerCollisionMask(m_self.layer).Contains(other->layer) &&
            std::find(m_hits.begin(), m_hits.end(), other) == m_hits.end())
            m_hits.push_back(other);
        return m_closestHitFraction; // keep looking along the whole path
    }

private:
    const ColliderState& m_self;
    const ActorInfo& m_info;
    std::vector<ColliderState*>& m_hits;
};

// The 3D side of the shared delivery.
struct Messages3D {
    using Collision = Engine::Collision;
    static constexpr uint8_t kTrigger = ComponentCallback::Trigger;
    static constexpr uint8_t kCollision = ComponentCallback::Collision;
    static btVector3 Zero() { return btVector3(0, 0, 0); }
    static Vector3 ToEngine(const btVector3& v) { return FromBt(v); }
    // The impulse the solver applied over the step, as the receiving side feels it.
    template <class Pair>
    static void FillExtra(Collision& collision, const Pair& pair, Phase phase, float sign) {
        collision.impulse = phase == Phase::Exit ? Vector3(0.0f) : FromBt(pair.impulse) * sign;
    }
    static constexpr Handler<Collider*> kTriggers[] = {{"OnTriggerEnter", &Component::OnTriggerEnter},
                                                       {"OnTriggerStay", &Component::OnTriggerStay},
                                                       {"OnTriggerExit", &Component::OnTriggerExit}};
    static constexpr Handler<const Collision&> kCollisions[] = {
        {"OnCollisionEnter", &Component::OnCollisionEnter},
        {"OnCollisionStay", &Component::OnCollisionStay},
        {"OnCollisionExit", &Component::OnCollisionExit}};
};

} // namespace

// Finds the collider behind one side of a contact point. The index matters only for a compound,
// where it selects the child; a plain shape carries the collider itself. The result can be null,
// and ScanContacts skips such a manifold.
ColliderState* PhysicsWorld::PointCollider(const btCollisionObject* object, int index) const {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
        auto* compound = static_cast<const btCompoundShape*>(shape);
        if (index < 0 || index >= compound->getNumChildShapes()) return nullptr;
        shape = compound->getChildShape(index);
    }
    return static_cast<ColliderState*>(shape->getUserPointer());
}

void PhysicsWorld::SweepContinuous() {
    m_swept.clear();
    std::vector<ColliderState*>& hits = m_sweepHits;
    for (BodyState* b : m_continuous) {
        if (!b->inWorld || b->kinematic || !b->body->isActive()) continue;
        const btTransform& from = b->stepStartPose;
        const btTransform& to = b->body->getWorldTransform();
        float threshold = b->body->getCcdMotionThreshold();
        if ((to.getOrigin() - from.getOrigin()).length2() <= threshold * threshold) continue;
        btTransform fromFrame = from * b->comInverse;
        btTransform toFrame = to * b->comInverse;
        for (ColliderState* c : b->colliders) {
            auto* convex = dynamic_cast<btConvexShape*>(c->shape.get());
            if (!convex) continue;
            ActorInfo info;
            info.body = b;
            info.layerBits = 1u << c->layer;
            info.collideMask = Physics::GetLayerCollisionMask(c->layer).value;
            info.trigger = c->isTrigger;
            info.dynamic = true;
            hits.clear();
            SweepCollector collector(*c, info, hits);
            m_dynamics->convexSweepTest(convex, fromFrame * c->local, toFrame * c->local, collector, 0.0f);
            for (ColliderState* other : hits) {
                bool selfListens = Listens(*c, ComponentCallback::Trigger);
                bool otherListens = Listens(*other, ComponentCallback::Trigger);
                if (!selfListens && !otherListens) continue;
                m_swept.push_back(OrderedPair<Pair>(c, other, selfListens, otherListens, true));
            }
        }
    }
}

void PhysicsWorld::ScanContacts() {
    m_current.clear();
    m_currentRecords.clear();
    m_predictive.clear();
    const auto& predictive = m_dynamics->PredictiveManifolds();
    for (int i = 0; i < predictive.size(); ++i)
        m_predictive.push_back(predictive[i]);
    std::sort(m_predictive.begin(), m_predictive.end());

    const int manifolds = m_dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = m_dispatcher->getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        if (!m_predictive.empty() && std::binary_search(m_predictive.begin(), m_predictive.end(), manifold))
            continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        auto* i0 = static_cast<const ActorInfo*>(o0->getUserPointer());
        auto* i1 = static_cast<const ActorInfo*>(o1->getUserPointer());
        if (!i0 || !i1) continue;
        const bool trigger = i0->trigger || i1->trigger;
        const btManifoldPoint& first = manifold->getContactPoint(0);
        ColliderState* c0 = PointCollider(o0, first.m_index0);
        ColliderState* c1 = PointCollider(o1, first.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        const uint8_t bit = trigger ? ComponentCallback::Trigger : ComponentCallback::Collision;
        const bool l0 = Listens(*c0, bit);
        const bool l1 = Listens(*c1, bit);
        if (!l0 && !l1) continue;
        if (trigger) {
            // A trigger meets what it overlaps, not what only comes near it.
            bool overlaps = false;
            for (int p = 0; p < points && !overlaps; ++p)
                overlaps = manifold->getContactPoint(p).getDistance() < 0.0f;
            if (!overlaps) continue;
        }
        Pair pair = OrderedPair<Pair>(c0, c1, l0, l1, trigger);
        const bool zeroFirst = c0->id < c1->id;
        if (!trigger) {
            pair.firstContact = static_cast<uint32_t>(m_currentRecords.size());
            pair.contactCount = static_cast<uint32_t>(points);
            for (int p = 0; p < points; ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                // Bullet's normal points from body 1 towards body 0.
                btVector3 normal = zeroFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
                m_currentRecords.push_back({(point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f,
                                            normal, point.getDistance()});
                pair.impulse += normal * point.getAppliedImpulse();
            }
            SortBySeparation(m_currentRecords, pair.firstContact, pair.contactCount);
        }
        m_current.push_back(pair);
    }
    for (const Pair& pair : m_swept)
        m_current.push_back(pair);
    // Manifold order is Bullet's; messages go in collider order.
    SortUniquePairs(m_current);
}

void PhysicsWorld::DispatchMessages() {
    m_dispatching = true;
    DispatchPairs(m_current, m_previous, m_currentRecords, m_previousRecords,
                  [&](const Pair& pair, Phase phase, const std::vector<ContactRecord>& records) {
                      DeliverPair<Messages3D>(pair, phase, records, m_collision);
                  });
    m_dispatching = false;
}

} // namespace Tallowmere::Engine
