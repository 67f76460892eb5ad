// 2D physics: messages to both sides, kinematic bodies following transforms, moves, ray casts, shapes.

#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/core/QuaternionMath.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tallowmere::Testing {
namespace {

using namespace Engine;

// Keeps the 2D messages its object receives, in order of arrival. A test adds one to each side of
// a contact before stepping, then compares the two logs.
class Recorder2D : public Component {
public:
    struct Entry {
        std::string kind;
        // Trigger messages fill in only the kind and this collider. The fields below keep their
        // defaults for them.
        Collider2D* other = nullptr;
        Rigidbody2D* otherBody = nullptr;
        int contacts = 0;
        Vector2 normal{0.0f};
        Vector2 relativeVelocity{0.0f};
    };
    void OnCollisionEnter2D(const Collision2D& c) override { Add("CollisionEnter2D", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Add("CollisionStay2D", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit2D", c); }
    void OnTriggerEnter2D(Collider2D* other) override { entries.push_back({"TriggerEnter2D", other}); }
    void OnTriggerStay2D(Collider2D* other) override { entries.push_back({"TriggerStay2D", other}); }
    void OnTriggerExit2D(Collider2D* other) override { entries.push_back({"TriggerExit2D", other}); }

    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : entries)
            n += e.kind == kind;
        return n;
    }
    // Returns null if no such message came. The pointer leads into the vector, so a later message
    // may invalidate it: read it before stepping on.
    const Entry* First(const std::string& kind) const {
        for (const auto& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }
    std::vector<Entry> entries;

private:
    void Add(const char* kind, const Collision2D& c) {
        Entry e{kind, c.collider, c.rigidbody, c.ContactCount()};
        // A collision may carry no contact points, and front() on an empty list is undefined. The
        // normal then stays zero.
        if (!c.contacts.empty()) e.normal = c.contacts.front().normal;
        e.relativeVelocity = c.relativeVelocity;
        entries.push_back(e);
    }
};

class Physics2DTest : public PhysicsFixture {
protected:
    // The 2D settings are static and apart from the 3D ones that PhysicsFixture resets. Resetting
    // them at both ends keeps a changed gravity or query flag inside its own test.
    Physics2DTest() { Physics2D::ResetSettings(); }
    ~Physics2DTest() override { Physics2D::ResetSettings(); }

    // Static because no Rigidbody2D is added. The position is the centre of the box, so a height
    // of 1 at y = -0.5 puts the top face at y = 0.
    BoxCollider2D* StaticBox2D(const char* name, Vector2 position, Vector2 size, bool trigger = false) {
        GameObject* g = Create(name);
        g->transform()->SetPosition({position.x, position.y, 0.0f});
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    // The body keeps its default type, which is dynamic; tests that want a kinematic one change it
    // afterwards.
    Rigidbody2D* Body2D(const char* name, Vector2 position, Vector2 size = {1, 1}) {
        GameObject* g = Create(name);
        g->transform()->SetPosition({position.x, position.y, 0.0f});
        g->AddComponent<BoxCollider2D>()->SetSize(size);
        return g->AddComponent<Rigidbody2D>();
    }
};

TEST_F(Physics2DTest, FallingBodyReportsTriggerEntryAndExitToBothSides) {
    BoxCollider2D* zone = StaticBox2D("Zone", {0, 0}, {4, 1}, true);
    auto* zoneLog = zone->gameObject()->AddComponent<Recorder2D>();
    Rigidbody2D* body = Body2D("Ball", {0, 3}, {0.5f, 0.5f});
    auto* bodyLog = body->gameObject()->AddComponent<Recorder2D>();
    // Two seconds of free fall cover about 19.6 units, so the body starting at y = 3 passes right
    // through the zone between y = -0.5 and 0.5.
    StepSeconds(2.0);
    EXPECT_LT(body->Position().y, -3.0f); // fell through: a trigger does not stop it
    EXPECT_EQ(zoneLog->Count("TriggerEnter2D"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit2D"), 1);
    EXPECT_EQ(bodyLog->Count("TriggerEnter2D"), 1);
    EXPECT_EQ(bodyLog->Count("TriggerExit2D"), 1);
    EXPECT_GT(zoneLog->Count("TriggerStay2D"), 0);
    // Each side is told of the other's collider, not of its own.
    EXPECT_EQ(zoneLog->First("TriggerEnter2D")->other, body->GetComponent<Collider2D>());
    EXPECT_EQ(bodyLog->First("TriggerEnter2D")->other, zone);
}

TEST_F(Physics2DTest, LandingReportsContactToBothSidesWithItsData) {
    BoxCollider2D* ground = StaticBox2D("Ground", {0, -0.5f}, {20, 1});
    auto* groundLog = ground->gameObject()->AddComponent<Recorder2D>();
    Rigidbody2D* box = Body2D("Box", {0, 2});
    auto* boxLog = box->gameObject()->AddComponent<Recorder2D>();
    StepSeconds(2.0);
    // The ground's top is at y = 0, so the unit box rests with its centre half a unit above it.
    EXPECT_NEAR(box->transform()->Position().y, 0.5f, 0.02f);
    ASSERT_EQ(boxLog->Count("CollisionEnter2D"), 1);
    ASSERT_EQ(groundLog->Count("CollisionEnter2D"), 1);
    const auto* onBox = boxLog->First("CollisionEnter2D");
    const auto* onGround = groundLog->First("CollisionEnter2D");
    EXPECT_EQ(onBox->other, ground);
    // The ground has no Rigidbody2D, so the box is told of a collider without a body, while the
    // ground is told of the box's body.
    EXPECT_EQ(onBox->otherBody, nullptr);
    EXPECT_EQ(onGround->otherBody, box);
    // A box landing flat on an edge touches at its two lower corners.
    EXPECT_EQ(onBox->contacts, 2);
    // The normal points towards the receiver: up for the box, down for the ground.
    EXPECT_NEAR(onBox->normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(onGround->normal.y, -1.0f, 1e-4f);
    // The lower edge falls from y = 1.5 to 0, which gives sqrt(2 * 9.81 * 1.5), about 5.4 units
    // per second; -4 leaves a margin.
    EXPECT_LT(onBox->relativeVelocity.y, -4.0f);
    EXPECT_GT(boxLog->Count("CollisionStay2D"), 10);
    // Lifting the box clear of the ground ends the contact without any bounce, and both sides must
    // hear of it once.
    box->SetPosition({0, 5});
    Steps(2);
    EXPECT_EQ(boxLog->Count("CollisionExit2D"), 1);
    EXPECT_EQ(groundLog->Count("CollisionExit2D"), 1);
}

TEST_F(Physics2DTest, KinematicBodyFollowsItsMovingParentAndPushes) {
    StaticBox2D("Ground", {0, -0.5f}, {40, 1});
    GameObject* rig = Create("Rig");
    GameObject* pusher = Create("Pusher", rig->transform());
    // At y = 0.5 the unit box stands right on the ground. Its single enter message below must
    // therefore come from the crate, not from the static ground.
    pusher->transform()->SetLocalPosition({-3, 0.5f, 0});
    pusher->AddComponent<BoxCollider2D>();
    auto* kinematic = pusher->AddComponent<Rigidbody2D>();
    kinematic->SetBodyType(RigidbodyType2D::Kinematic);
    auto* pusherLog = pusher->AddComponent<Recorder2D>();
    Rigidbody2D* crate = Body2D("Crate", {0, 0.5f});
    Steps(5);
    for (int i = 0; i < 50; ++i) {
        // Only the parent's transform is moved. The physics step has to carry that over to the
        // kinematic body.
        rig->transform()->Translate({0.05f, 0, 0}, Space::World);
        Steps(1);
    }
    // The rig moved 2.5: the pusher went with it and shoved the crate ahead.
    EXPECT_NEAR(kinematic->Position().x, -0.5f, 1e-3f);
    // The pusher ends at x = -0.5 with its right face at 0, so the crate's centre must be at 0.5
    // or beyond. The bound allows a little overlap.
    EXPECT_GT(crate->Position().x, 0.45f);
    EXPECT_EQ(pusherLog->Count("CollisionEnter2D"), 1);
}

TEST_F(Physics2DTest, DynamicBodyUnderAMovingParentIsNotDragged) {
    GameObject* parent = Create("Platform");
    Rigidbody2D* rb = Body2D("Crate", {0, 5});
    rb->SetGravityScale(0.0f);
    // The parent is still at the origin, so attaching the crate leaves it at (0, 5) in the world.
    rb->transform()->SetParent(parent->transform());
    Steps(2);
    parent->transform()->SetPosition({10, 0, 0});
    Steps(2);
    // The simulation owns a dynamic body's world position: the parent's jump of 10 must not show
    // in it. Gravity is off, so y must hold as well.
    EXPECT_NEAR(rb->transform()->Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(rb->transform()->Position().y, 5.0f, 1e-4f);
}

TEST_F(Physics2DTest, MovePositionArrivesAtTheNextStep) {
    Rigidbody2D* rb = Body2D("Mover", {0, 0});
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetVelocity({0, 1});
    Steps(1);
    Vector2 start = rb->Position();
    rb->MovePosition(start + Vector2(2, 0));
    // MovePosition only sets a target. The body stays where it was until a step is simulated.
    EXPECT_EQ(rb->Position(), start);
    Steps(1);
    EXPECT_NEAR(rb->Position().x, 2.0f, 1e-4f);
    // Its own velocity comes back after the move.
    EXPECT_NEAR(rb->Velocity().y, 1.0f, 1e-5f);
    Steps(1);
    // One step of 0.02 s at 1 unit per second adds 0.02. Measuring from start.y also shows that
    // the velocity added nothing during the step that made the move.
    EXPECT_NEAR(rb->Position().y, start.y + 0.02f, 1e-4f);
}

TEST_F(Physics2DTest, GravityScaleAndWorldGravity) {
    Rigidbody2D* floating = Body2D("Floating", {0, 0});
    floating->SetGravityScale(0.0f);
    Rigidbody2D* heavy = Body2D("Heavy", {5, 0});
    heavy->SetGravityScale(2.0f);
    Rigidbody2D* normal = Body2D("Normal", {10, 0});
    StepSeconds(1.0);
    // Without gravity nothing acts on the body, so the comparison can be exact.
    EXPECT_EQ(floating->Position().y, 0.0f);
    EXPECT_NEAR(heavy->Velocity().y, 2.0f * normal->Velocity().y, 1e-3f);
    EXPECT_NEAR(normal->Velocity().y, -9.81f, 0.05f);
    Physics2D::gravity = Vector2(3.0f, 0.0f);
    // The body was at rest until now, so one second under the new gravity brings it to about 3
    // units per second along x.
    floating->SetGravityScale(1.0f);
    StepSeconds(1.0);
    EXPECT_GT(floating->Velocity().x, 2.9f);
}

TEST_F(Physics2DTest, RaycastHonoursLengthMaskAndTriggers) {
    BoxCollider2D* masked = StaticBox2D("Masked", {0, 2}, {1, 1});
    masked->gameObject()->SetLayer(8);
    StaticBox2D("Zone", {0, 4}, {1, 1}, true);
    BoxCollider2D* wall = StaticBox2D("Wall", {0, 6}, {1, 1});
    Steps(1);
    // All bits but the eighth layer's are set, so the ray passes the masked box and, as triggers
    // are ignored by default, the zone too.
    LayerMask noEight(~(1u << 8));
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 1}, Physics2D::Infinity, noEight);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, wall);
    // The wall's lower face is at 6 - 0.5 = 5.5, which is also why the ray of length 5 below finds
    // nothing.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 5.0f, noEight));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider, masked);
    // From inside the masked box: it is not hit.
    EXPECT_EQ(Physics2D::Raycast({0, 2}, {0, 1}).collider, wall);
    Physics2D::queriesHitTriggers = true;
    // The ray starts in the gap between the masked box, ending at y = 2.5, and the zone, starting
    // at 3.5.
    EXPECT_EQ(Physics2D::Raycast({0, 3}, {0, 1}).collider->Name(), "Zone");
    auto all = Physics2D::RaycastAll({0, -1}, {0, 1});
    // All three boxes are on the line, now that triggers count, and the results come nearest
    // first.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, masked);
    EXPECT_EQ(all[2].collider, wall);
}

TEST_F(Physics2DTest, ConcavePolygonCollidesAlongItsOutline) {
    // A U shape opening upwards: a small box dropped into it rests on the inner floor.
    GameObject* cup = Create("Cup");
    auto* polygon = cup->AddComponent<PolygonCollider2D>();
    // The inner floor is at y = 1 between walls at x = -1 and 1. A convex hull would close the
    // opening and hold the box up at y = 3.25 instead of 1.25.
    polygon->SetPoints({{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-2, 3}});
    Rigidbody2D* box = Body2D("Box", {0, 4}, {0.5f, 0.5f});
    StepSeconds(2.0);
    EXPECT_NEAR(box->Position().y, 1.25f, 0.03f);
    // This point is inside the right wall; the next one is in the hollow, which does not belong to
    // the shape.
    EXPECT_TRUE(polygon->OverlapPoint({1.5f, 2.0f}));
    EXPECT_FALSE(polygon->OverlapPoint({0.0f, 2.0f}));
    // A degenerate outline is refused with a warning.
    GameObject* flat = Create("Flat");
    // Three points on one line enclose nothing.
    flat->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    Steps(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no area"));
}

TEST_F(Physics2DTest, CircleRollsAndChildCollidersJoinTheBody) {
    GameObject* root = Create("Cart");
    root->transform()->SetPosition({0, 3, 0});
    auto* rb = root->AddComponent<Rigidbody2D>();
    GameObject* wheel = Create("Wheel", root->transform());
    wheel->transform()->SetLocalPosition({1, 0, 0});
    auto* circle = wheel->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);
    // The wheel has no body of its own, so its collider belongs to the one on its parent.
    EXPECT_EQ(circle->AttachedRigidbody(), rb);
    Bounds b = circle->WorldBounds();
    EXPECT_NEAR(b.center.x, 1.0f, 1e-4f);
    // The width is the diameter, twice the radius of 0.5.
    EXPECT_NEAR(b.Size().x, 1.0f, 1e-3f);
    StaticBox2D("Ground", {0, -0.5f}, {20, 1});
    StepSeconds(2.0);
    // The wheel carried the body down to rest on it.
    EXPECT_NEAR(circle->WorldBounds().Min().y, 0.0f, 0.02f);
}

} // namespace
} // namespace Tallowmere::Testing
