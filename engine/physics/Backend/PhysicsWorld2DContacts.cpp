// 2D contact and trigger messages: Box2D's touching contacts of a step become this step's pairs, which
// the walk shared with the 3D world (MessageDispatch.h) compares with the last step's to send enter, stay
// and exit messages on both sides, in the order of the colliders' creation.

#include "engine/physics/Backend/Box2DMath.h"
#include "engine/physics/Backend/MessageDispatch.h"
#include "engine/physics/Backend/PhysicsWorld2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tallowmere::Engine {

using namespace PhysicsDetail;

namespace {

// The 2D side of the shared delivery.
struct Messages2D {
    using Collision = Collision2D;
    static constexpr uint8_t kTrigger = ComponentCallback::Trigger2D;
    static constexpr uint8_t kCollision = ComponentCallback::Collision2D;
    static b2Vec2 Zero() { return b2Vec2(0.0f, 0.0f); }
    static Vector2 ToEngine(const b2Vec2& v) { return FromB2(v); }
    // A 2D collision carries nothing beyond its contacts.
    template <class Pair>
    static void FillExtra(Collision&, const Pair&, Phase, float) {}
    static constexpr Handler<Collider2D*> kTriggers[] = {{"OnTriggerEnter2D", &Component::OnTriggerEnter2D},
                                                         {"OnTriggerStay2D", &Component::OnTriggerStay2D},
                                                         {"OnTriggerExit2D", &Component::OnTriggerExit2D}};
    static constexpr Handler<const Collision2D&> kCollisions[] = {
        {"OnCollisionEnter2D", &Component::OnCollisionEnter2D},
        {"OnCollisionStay2D", &Component::OnCollisionStay2D},
        {"OnCollisionExit2D", &Component::OnCollisionExit2D}};
};

} // namespace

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
        Pair pair = OrderedPair<Pair>(ca, cb, la, lb, trigger);
        if (!trigger) {
            const bool aFirst = ca->id < cb->id;
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            const int points = contact->GetManifold()->pointCount;
            // Box2D's normal points from fixture A to fixture B.
            b2Vec2 normal = aFirst ? -manifold.normal : manifold.normal;
            pair.firstContact = static_cast<uint32_t>(m_currentRecords.size());
            pair.contactCount = static_cast<uint32_t>(points);
            for (int p = 0; p < points; ++p)
                m_currentRecords.push_back({manifold.points[p], normal, manifold.separations[p]});
            SortBySeparation(m_currentRecords, pair.firstContact, pair.contactCount);
        }
        m_current.push_back(pair);
    }
    // Box2D's contact order is its own; messages go in collider order.
    SortUniquePairs(m_current);
}

void PhysicsWorld2D::DispatchMessages() {
    DispatchPairs(m_current, m_previous, m_currentRecords, m_previousRecords,
                  [&](const Pair& pair, Phase phase, const std::vector<ContactRecord>& records) {
                      DeliverPair<Messages2D>(pair, phase, records, m_collision);
                  });
}

} // namespace Tallowmere::Engine
