// Ray casts: masks, disabled colliders, triggers, distance, starting inside, all hits, shapes.

#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/core/QuaternionMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Tallowmere::Testing {
namespace {

using namespace Engine;

class RaycastTest : public PhysicsFixture {};

// The unwanted boxes stand nearer than the target at z = 6, one shut out by its layer, one by a
// disabled collider and one by an inactive object, so a filter that failed would return its own
// box.
TEST_F(RaycastTest, RaySkipsMaskedLayersAndDisabledColliders) {
    BoxCollider* masked = StaticBox("Masked", {0, 0, 2});
    masked->gameObject()->SetLayer(8);
    BoxCollider* disabled = StaticBox("Disabled", {0, 0, 4});
    disabled->SetEnabled(false);
    BoxCollider* inactive = StaticBox("Inactive", {0, 0, 5});
    inactive->gameObject()->SetActive(false);
    BoxCollider* target = StaticBox("Target", {0, 0, 6});
    // Queries read the colliders as the last step left them, so the layer and the disabled states
    // go through a step before the ray is cast.
    Steps(1);

    // Bit 8 alone is cleared, which takes the masked box's layer out and leaves the rest in.
    LayerMask allButEight(~(1u << 8));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, Physics::Infinity, allButEight));
    EXPECT_EQ(hit.collider, target);
    // The near face of a unit box centred at z = 6 lies at 6 - 0.5 = 5.5. The ray starts at the
    // origin, so distance and point.z agree, and the normal points back towards the start.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    // With every layer the masked one is nearest.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, masked);
    // Layer 2 ("Ignore Raycast") is out of the default mask.
    masked->gameObject()->SetLayer(Layers::kIgnoreRaycast);
    Steps(1);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, target);
}

TEST_F(RaycastTest, MaximumDistanceLimitsTheRay) {
    StaticBox("Far", {0, 0, 10});
    Steps(1);
    // The near face is at 10 - 0.5 = 9.5, so limits of 9.4 and 9.6 fall just short of it and just
    // past it.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 9.4f));
    EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 9.6f));
    EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), Physics::Infinity));
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, -1)));
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 0))); // no direction
    // Unnormalised directions measure distance in world units.
    RaycastHit hit;
    // The direction has length 7. The distance must still be 9.5 and not 9.5 / 7, about 1.36.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 7), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

TEST_F(RaycastTest, TriggersCountOnlyWhenAsked) {
    // The last argument makes the zone a trigger. It stands in front of the wall, so the collider
    // returned tells whether triggers were counted.
    StaticBox("Zone", {0, 0, 3}, {1, 1, 1}, true);
    BoxCollider* wall = StaticBox("Wall", {0, 0, 6});
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, wall);
    // The argument decides for this one call, while the global flag still leaves triggers out.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, Physics::Infinity,
                                 Physics::DefaultRaycastLayers(), QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->Name(), "Zone");
    // The flag sets what happens when a call names no trigger interaction. An explicit Ignore, as
    // in the last cast, still wins over it.
    Physics::queriesHitTriggers = true;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider->Name(), "Zone");
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, Physics::Infinity,
                                 Physics::DefaultRaycastLayers(), QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, wall);
}

TEST_F(RaycastTest, RayStartingInsideAColliderDoesNotHitIt) {
    // A box of side 2 spans -1 to 1 on each axis, so the ray starts at its centre. Neither the
    // single cast nor the list may report it.
    BoxCollider* around = StaticBox("Around", {0, 0, 0}, {2, 2, 2});
    BoxCollider* ahead = StaticBox("Ahead", {0, 0, 5});
    GameObject* ball = Create("Ball");
    ball->transform()->SetPosition({0, 0, 10});
    ball->AddComponent<SphereCollider>()->SetRadius(1.0f);
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, ahead);
    // Indexing the result relies on hits ordered from near to far: the box at 4.5, then the ball
    // at 10 - 1 = 9. The size is asserted first so that the indexing stays in range.
    auto all = Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, ahead);
    EXPECT_EQ(all[1].collider->Name(), "Ball");
    EXPECT_NEAR(all[1].distance, 9.0f, 1e-4f);
    // From inside the ball back towards the box.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 10), Vector3(0, 0, -1), hit));
    EXPECT_EQ(hit.collider, ahead);
    // Cast backwards, the ray meets the box's far face at z = 5.5, and 10 - 5.5 = 4.5. The ball it
    // starts in is passed over.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    (void)around;
}

TEST_F(RaycastTest, EveryShapeIsHitOnItsSurface) {
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float distance;
        Vector3 normal;
    };
    // A capsule lying along x (radius 0.5, height 3) at (0, 0, 0), rotated by nothing.
    GameObject* capsule = Create("Capsule");
    auto* c = capsule->AddComponent<CapsuleCollider>();
    c->SetDirection(0);
    // The height includes the round caps: the ends are at x = -1.5 and 1.5, and with radius 0.5
    // the straight part stops at -1 and 1. The end is therefore hit after 5 - 1.5 = 3.5, and the
    // seam at x = 1 still has the full radius.
    c->SetHeight(3.0f);
    // A rotated, scaled box at (10, 0, 0): 45 degrees about y, scale 2 in x.
    GameObject* box = Create("Box");
    box->transform()->SetPosition({10, 0, 0});
    // A turn about y keeps the top face level at y = 0.5, so the ray from above still expects a
    // normal straight up.
    box->transform()->SetRotation(Quat::Euler(0, 45, 0));
    box->transform()->SetLocalScale({2, 1, 1});
    box->AddComponent<BoxCollider>();
    // A tetrahedron at (20, 0, 0).
    GameObject* mesh = Create("Mesh");
    mesh->transform()->SetPosition({20, 0, 0});
    // The first three points form a flat base at y = -1, which a ray rising from y = -5 meets
    // after 4 units.
    mesh->AddComponent<MeshCollider>()->SetPoints({{-1, -1, -1}, {1, -1, -1}, {0, -1, 1}, {0, 1, 0}});
    Steps(1);
    const std::vector<Case> cases = {
        {"capsule side", {0, 5, 0}, {0, -1, 0}, 4.5f, {0, 1, 0}},
        {"capsule end", {-5, 0, 0}, {1, 0, 0}, 3.5f, {-1, 0, 0}},
        {"capsule cap edge", {1, 5, 0}, {0, -1, 0}, 4.5f, {0, 1, 0}},
        {"rotated box", {10, 5, 0}, {0, -1, 0}, 4.5f, {0, 1, 0}},
        {"mesh base", {20, -5, 0}, {0, 1, 0}, 4.0f, {0, -1, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(k.origin, k.direction, hit, 20.0f));
        EXPECT_NEAR(hit.distance, k.distance, 1e-3f);
        // Both are unit vectors, so a dot product of 1 means the same direction. The tolerance of
        // 0.001 allows about 2.5 degrees.
        EXPECT_NEAR(glm::dot(hit.normal, k.normal), 1.0f, 1e-3f);
    }
    // Along z the turned box ends at its local z face: 0.5 / cos 45.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(10, 0, 5), Vector3(0, 0, -1), hit));
    // The doubled x side does not end the box first: its half size of 1 would be reached only at 1
    // / cos 45 = 1.41, well beyond 0.71.
    EXPECT_NEAR(hit.point.z, 0.5f * std::sqrt(2.0f), 1e-3f);
}

TEST_F(RaycastTest, QueriesSeeWhereTheLastStepLeftColliders) {
    BoxCollider* wall = StaticBox("Wall", {0, 0, 5});
    Steps(1);
    wall->transform()->SetPosition({0, 0, 8});
    RaycastHit hit;
    // The transform already says z = 8, but the query still finds the near face at 5 - 0.5 = 4.5,
    // because no step has run since the move.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f); // not pushed yet
    Steps(1);
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
    // With automatic sync, the query pushes the change first.
    Physics::autoSyncTransforms = true;
    wall->transform()->SetPosition({0, 0, 3});
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

TEST_F(RaycastTest, HitOnABodyReportsTheBodyAndFollowsIt) {
    Rigidbody* rb = DynamicBox("Falling", {0, 10, 5});
    Steps(30);
    // The ray is aimed at the height the body has reached by now, since gravity has been pulling
    // it down for 30 steps.
    float y = rb->transform()->Position().y;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, y, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.transform(), rb->transform());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(RaycastTest, ColliderBoundsAndOwnRaycast) {
    GameObject* g = Create("Box");
    g->transform()->SetPosition({1, 2, 3});
    g->transform()->SetLocalScale({2, 2, 2});
    auto* box = g->AddComponent<BoxCollider>();
    // Size is multiplied by the object's scale: {1, 2, 3} times 2 gives bounds of {2, 4, 6}. No
    // step runs before the bounds and the collider's own ray are used.
    box->SetSize({1, 2, 3});
    Bounds b = box->WorldBounds();
    EXPECT_NEAR(b.Size().x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.Size().y, 4.0f, 1e-4f);
    EXPECT_NEAR(b.Size().z, 6.0f, 1e-4f);
    EXPECT_NEAR(b.center.z, 3.0f, 1e-4f);
    RaycastHit hit;
    EXPECT_TRUE(box->Raycast(Ray({1, 10, 3}, {0, -1, 0}), hit, 100.0f));
    // The top face is at the centre height plus half the scaled size: 2 + 4 / 2 = 4.
    EXPECT_NEAR(hit.point.y, 4.0f, 1e-4f);
    EXPECT_FALSE(box->Raycast(Ray({1, 10, 3}, {0, 1, 0}), hit, 100.0f));
}

} // namespace
} // namespace Tallowmere::Testing
