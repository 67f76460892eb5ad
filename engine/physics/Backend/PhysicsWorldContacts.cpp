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

template <class F>
void ForEachReceiver(const ColliderState& c, uint8_t bit, F&& call) {
    PhysicsDetail::ForEachReceiver(c.object, c.body ? c.body->object : nullptr, bit, call);
}

} // namespace

namespace {

// Combines the callback bits of all components on the object and caches the result until the
// component count or the last component's id changes. Checking both catches a swap: with three
// components, removing one and appending another leaves the count at 3 but changes the last id. An
// empty object is recorded as count 0 and id -1. The cache relies on a component's own mask
// staying the same.
uint8_t ReceiverMask(const GameObject* object, ReceiverCache& cache) {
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

} // namespace

bool PhysicsWorld::Listens(ColliderState& c, uint8_t bit) const {
    // Who may receive; whether each one still can is asked at delivery.
    if (ReceiverMask(c.object, c.receivers) & bit) return true;
    // The body's object is asked only when it differs from the collider's, since otherwise the
    // first test has already covered it. Each of the two objects has its own cache.
    return c.body && c.body->object != c.object && (ReceiverMask(c.body->object, c.body->receivers) & bit);
}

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

// Finds triggers that a fast body crossed between its pose at the start of the step and its pose
// now, which may leave no contact at the end of the step. It has to run after the simulation has
// moved the bodies and before ScanContacts, which adds m_swept to the touching pairs.
void PhysicsWorld::SweepContinuous() {
    m_swept.clear();
    std::vector<ColliderState*>& hits = m_sweepHits;
    for (BodyState* b : m_continuous) {
        if (!b->inWorld || b->kinematic || !b->body->isActive()) continue;
        const btTransform& from = b->stepStartPose;
        const btTransform& to = b->body->getWorldTransform();
        float threshold = b->body->getCcdMotionThreshold();
        // Compares squared lengths, which avoids a square root. With a threshold of 0.5, a move of
        // 0.4 gives 0.16 against 0.25 and is skipped, while a move of 2 gives 4 and is swept.
        if ((to.getOrigin() - from.getOrigin()).length2() <= threshold * threshold) continue;
        // Bullet's world transform sits at the centre of mass. Multiplying by comInverse goes back
        // to the body frame in which each collider's local pose is expressed.
        btTransform fromFrame = from * b->comInverse;
        btTransform toFrame = to * b->comInverse;
        for (ColliderState* c : b->colliders) {
            // Bullet can sweep only convex shapes, so a collider of any other kind is passed over.
            auto* convex = dynamic_cast<btConvexShape*>(c->shape.get());
            if (!convex) continue;
            // Filter data is built for each collider, because colliders of one body can differ in
            // layer and trigger flag. Layer 3, for example, gives layerBits 8; the shift needs a
            // layer from 0 to 31.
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
                Pair pair;
                pair.trigger = true;
                // The lower id always becomes side a, so a pair has the same keys whichever
                // collider did the sweeping. Collider 7 passing through trigger 4 gives a = 4 and
                // b = 7, and the listening flags change places with them. Should both sides sweep
                // each other, the two equal entries are reduced to one in ScanContacts.
                const bool selfFirst = c->id < other->id;
                pair.a = selfFirst ? c : other;
                pair.b = selfFirst ? other : c;
                pair.aListens = selfFirst ? selfListens : otherListens;
                pair.bListens = selfFirst ? otherListens : selfListens;
                pair.keyA = pair.a->id;
                pair.keyB = pair.b->id;
                m_swept.push_back(pair);
            }
        }
    }
}

// Builds this step's sorted list of pairs, without duplicates, from Bullet's manifolds and the
// swept pairs. Pairs nobody listens to are left out early, so they cost no records.
void PhysicsWorld::ScanContacts() {
    m_current.clear();
    m_currentRecords.clear();
    m_predictive.clear();
    // Predictive manifolds describe contacts Bullet expects ahead of a fast body, not ones that
    // have happened, so the loop below leaves them out. They are sorted by address only to allow
    // the binary search; that order never reaches the messages.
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
        // The child indices of the first point decide the two colliders for the whole manifold.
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
        Pair pair;
        pair.trigger = trigger;
        const bool zeroFirst = c0->id < c1->id;
        pair.a = zeroFirst ? c0 : c1;
        pair.b = zeroFirst ? c1 : c0;
        pair.aListens = zeroFirst ? l0 : l1;
        pair.bListens = zeroFirst ? l1 : l0;
        pair.keyA = pair.a->id;
        pair.keyB = pair.b->id;
        if (!trigger) {
            // Stores an index, not a pointer, because m_currentRecords may reallocate as later
            // pairs add to it. With 8 records present, a manifold of 3 points gets firstContact 8
            // and owns records 8 to 10.
            pair.firstContact = static_cast<uint32_t>(m_currentRecords.size());
            pair.contactCount = static_cast<uint32_t>(points);
            for (int p = 0; p < points; ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                // Bullet's normal points from body 1 towards body 0.
                btVector3 normal = zeroFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
                m_currentRecords.push_back({(point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f,
                                            normal, point.getDistance()});
                // Sums the normal impulses only; friction is not included. Impulses of 2 and 3
                // along the normal (0, 1, 0) add up to (0, 5, 0), directed towards side a.
                pair.impulse += normal * point.getAppliedImpulse();
            }
            // Taken only after all points are pushed, since a push can invalidate iterators. The
            // sort puts the deepest contact first: separations -0.01, 0.02, -0.03 become -0.03,
            // -0.01, 0.02.
            auto begin = m_currentRecords.begin() + pair.firstContact;
            // A manifold holds at most four points: an insertion sort keeps them in order without a buffer.
            for (auto it = begin + 1; it < begin + points; ++it)
                for (auto k = it; k > begin && k->separation < (k - 1)->separation; --k)
                    std::iter_swap(k, k - 1);
        }
        m_current.push_back(pair);
    }
    for (const Pair& pair : m_swept)
        m_current.push_back(pair);
    // Manifold order is Bullet's; messages go in collider order.
    std::sort(m_current.begin(), m_current.end(), [](const Pair& x, const Pair& y) {
        if (x.keyA != y.keyA) return x.keyA < y.keyA;
        if (x.keyB != y.keyB) return x.keyB < y.keyB;
        return x.contactCount > y.contactCount; // a swept pair gives way to a touching one
    });
    // unique keeps the first entry of each run of equal keys, which is why the sort must come
    // first and put the larger contact count ahead. If (4, 7) appears with 3 contacts and again
    // with 1, the entry with 3 stays. The records of a dropped entry remain in the buffer, but no
    // pair refers to them.
    auto last = std::unique(m_current.begin(), m_current.end(), [](const Pair& x, const Pair& y) {
        return x.keyA == y.keyA && x.keyB == y.keyB;
    });
    m_current.erase(last, m_current.end());
}

void PhysicsWorld::DispatchMessages() {
    m_dispatching = true;
    // A pair's firstContact counts into the records of its own step, so ended pairs are handed the
    // previous records and the others the current ones.
    MergePairs(
        m_current, m_previous, [&](Pair& p) { Deliver(p, Phase::Enter, m_currentRecords); },
        [&](Pair& p) { Deliver(p, Phase::Stay, m_currentRecords); },
        [&](Pair& p) { Deliver(p, Phase::Exit, m_previousRecords); });
    m_dispatching = false;
    // Pairs and records must be swapped together, or the indices would point into the wrong
    // buffer. The old vectors become the next step's current ones, which ScanContacts clears while
    // keeping their storage.
    std::swap(m_previous, m_current);
    std::swap(m_previousRecords, m_currentRecords);
}

void PhysicsWorld::Deliver(Pair& pair, Phase phase, const std::vector<ContactRecord>& records) {
    ColliderState* sides[2] = {pair.a, pair.b};
    for (int s = 0; s < 2; ++s) {
        ColliderState& self = *sides[s];
        ColliderState& other = *sides[1 - s];
        // Both references are looked up again for each side, because a callback on the first side
        // may destroy either collider. The second side is then skipped.
        Collider* selfCollider = self.ref.Get();
        Collider* otherCollider = other.ref.Get();
        // A collider that was destroyed has no side any more, and is no "other" to tell about.
        if (!selfCollider || !otherCollider) continue;
        const uint8_t bit = pair.trigger ? ComponentCallback::Trigger : ComponentCallback::Collision;
        // Receivers were found by the scan; a pair that ends is looked at afresh.
        const bool listens =
            phase == Phase::Exit ? Listens(self, bit) : (s == 0 ? pair.aListens : pair.bListens);
        if (!listens) continue;
        if (pair.trigger) {
            ForEachReceiver(self, ComponentCallback::Trigger, [&](Component* receiver) {
                switch (phase) {
                case Phase::Enter:
                    receiver->SafeCall("OnTriggerEnter", [&] { receiver->OnTriggerEnter(otherCollider); });
                    break;
                case Phase::Stay:
                    receiver->SafeCall("OnTriggerStay", [&] { receiver->OnTriggerStay(otherCollider); });
                    break;
                case Phase::Exit:
                    receiver->SafeCall("OnTriggerExit", [&] { receiver->OnTriggerExit(otherCollider); });
                    break;
                }
            });
            continue;
        }
        auto fill = [&](Collision& collision) {
            collision.collider = otherCollider;
            collision.rigidbody = other.body ? other.body->rigidbody : nullptr;
            // Uses the velocities held from the start of the step, so a receiver sees the speed of
            // the approach and not what the solver left of it. A collider without a body counts as
            // still: falling at (0, -5, 0) onto such a floor gives (0, -5, 0) on the falling side
            // and (0, 5, 0) on the floor's.
            btVector3 selfVelocity = self.body ? self.body->stepStartVelocity : btVector3(0, 0, 0);
            btVector3 otherVelocity = other.body ? other.body->stepStartVelocity : btVector3(0, 0, 0);
            collision.relativeVelocity = FromBt(selfVelocity - otherVelocity);
            // Normals and impulse are stored pointing from b towards a. The first pass uses them
            // as they are and the second flips them, so each receiver gets them pointing towards
            // its own collider.
            const float sign = s == 0 ? 1.0f : -1.0f;
            // The object may be the shared m_collision, which still holds the contacts of the last
            // message. Clearing comes before the early return, so an exit message carries no
            // contacts and a zero impulse.
            collision.contacts.clear();
            collision.impulse = Vector3(0.0f);
            if (phase == Phase::Exit) return;
            collision.impulse = FromBt(pair.impulse * sign);
            for (uint32_t k = 0; k < pair.contactCount; ++k) {
                const ContactRecord& record = records[pair.firstContact + k];
                collision.contacts.push_back({FromBt(record.point), FromBt(record.normal * sign),
                                              record.separation, selfCollider, otherCollider});
            }
        };
        auto call = [&](Component* receiver, const Collision& collision) {
            switch (phase) {
            case Phase::Enter:
                receiver->SafeCall("OnCollisionEnter", [&] { receiver->OnCollisionEnter(collision); });
                break;
            case Phase::Stay:
                receiver->SafeCall("OnCollisionStay", [&] { receiver->OnCollisionStay(collision); });
                break;
            case Phase::Exit:
                receiver->SafeCall("OnCollisionExit", [&] { receiver->OnCollisionExit(collision); });
                break;
            }
        };
        ForEachReceiver(self, ComponentCallback::Collision, [&](Component* receiver) {
            if (Physics::reuseCollisionCallbacks) {
                // The shared object saves allocating a contact list for each message, but the next
                // message overwrites it. A receiver must copy what it wants to keep beyond the
                // call.
                fill(m_collision);
                call(receiver, m_collision);
            } else {
                Collision fresh;
                fill(fresh);
                call(receiver, fresh);
            }
        });
    }
}

} // namespace Tallowmere::Engine
