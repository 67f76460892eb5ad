/*
 * Checks that local and world poses stay consistent when transforms are moved, turned and
 * reparented, and that objects and components are found through the hierarchy. Expected values are
 * worked out by hand from quarter turns: 90 degrees about y takes +z to +x, and 90 degrees about z
 * takes +x to +y. Poses are compared with a small tolerance because the rotations are not exact in
 * floating point.
 */
#include "engine/core/QuaternionMath.h"
#include "tests/support/WorldFixture.h"

using namespace Tallowmere::Engine;
using Tallowmere::Testing::WorldFixture;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

using TransformTest = WorldFixture;

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform* parent = Create("Parent")->transform();
    parent->SetPosition(Vector3(10, 0, 0));
    parent->SetRotation(Quat::Euler(0, 90, 0));
    parent->SetLocalScale(Vector3(2));
    Transform* child = Create("Child", parent)->transform();
    child->SetLocalPosition(Vector3(0, 0, 1));
    // Scale comes first, then rotation, then translation: (0,0,1) becomes (0,0,2), turns to
    // (2,0,0) and lands at (12,0,0).
    ExpectNear(child->Position(), Vector3(12, 0, 0));
    ExpectNear(child->Forward(), Vector3(1, 0, 0));
    ExpectNear(child->LossyScale(), Vector3(2));
    ExpectNear(parent->InverseTransformPoint(Vector3(12, 0, 0)), Vector3(0, 0, 1));
    // Moving the parent moves the child's world pose.
    uint32_t version = child->WorldVersion();
    parent->SetPosition(Vector3(0));
    EXPECT_NE(child->WorldVersion(), version);
    ExpectNear(child->Position(), Vector3(2, 0, 0));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalPose) {
    Transform* a = Create("A")->transform();
    a->SetPosition(Vector3(5, 0, 0));
    a->SetRotation(Quat::Euler(0, 0, 90));
    Transform* b = Create("B")->transform();
    b->SetPosition(Vector3(5, 1, 0));
    // By default the world pose is kept. The offset from a is (0,1,0), which a's quarter turn
    // about z makes (1,0,0) in local terms.
    b->SetParent(a);
    ExpectNear(b->Position(), Vector3(5, 1, 0));
    ExpectNear(b->LocalPosition(), Vector3(1, 0, 0));
    Transform* c = Create("C")->transform();
    c->SetLocalPosition(Vector3(1, 0, 0));
    // With false the local pose is kept, so c moves in the world: (1,0,0) turns to (0,1,0) and a's
    // position adds 5 on x.
    c->SetParent(a, false);
    ExpectNear(c->LocalPosition(), Vector3(1, 0, 0));
    ExpectNear(c->Position(), Vector3(5, 1, 0));
    // A cycle is refused.
    a->SetParent(c);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "child of itself"));
}

TEST_F(TransformTest, RotateTranslateAndLookAt) {
    Transform* t = Create("T")->transform();
    t->Rotate(Vector3(0, 90, 0));
    // Without a space argument the move follows the object's own axes, and its forward now points
    // along +x.
    t->Translate(Vector3(0, 0, 2));
    ExpectNear(t->Position(), Vector3(2, 0, 0));
    t->Translate(Vector3(0, 0, 2), Space::World);
    ExpectNear(t->Position(), Vector3(2, 0, 2));
    t->LookAt(Vector3(2, 0, 10));
    ExpectNear(t->Forward(), Vector3(0, 0, 1));
    // A quarter turn about the world's y axis takes (x, 0, z) to (z, 0, -x), so (2,0,2) becomes
    // (2,0,-2).
    t->RotateAround(Vector3(0), Vector3(0, 1, 0), 90);
    ExpectNear(t->Position(), Vector3(2, 0, -2));
}

TEST_F(TransformTest, HierarchyQueriesAndLookups) {
    class Marker : public Component {};
    GameObject* root = Create("Root");
    GameObject* arm = Create("Arm", root->transform());
    GameObject* hand = Create("Hand", arm->transform());
    hand->AddComponent<Marker>();
    // Created inactive, so its marker is found from above only when inactive objects are asked
    // for.
    GameObject* hidden = Create("Hidden", root->transform(), false);
    auto* hiddenMarker = hidden->AddComponent<Marker>();
    EXPECT_EQ(root->transform()->Find("Arm/Hand"), hand->transform());
    EXPECT_EQ(root->transform()->Find("Arm/Nope"), nullptr);
    EXPECT_TRUE(hand->transform()->IsChildOf(root->transform()));
    EXPECT_EQ(hand->transform()->Root(), root->transform());
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), hand->GetComponent<Marker>());
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(hidden->GetComponentInParent<Marker>(), hiddenMarker);
    EXPECT_EQ(GameObject::Find("Root/Arm/Hand"), hand);
    hand->SetTag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), hand);
    // The hand keeps its own active flag, but an inactive parent makes it inactive in the
    // hierarchy.
    arm->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr) << "only active objects";
    hand->transform()->SetSiblingIndex(0);
    EXPECT_THROW(root->transform()->GetChild(5), std::out_of_range);
}

} // namespace
