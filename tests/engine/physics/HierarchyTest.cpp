// Bodies and colliders in a hierarchy: compound bodies, static colliders, parents that move, kinematic
// moves, interpolation.

#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/core/QuaternionMath.h"
#include "engine/physics/SphereCollider.h"

namespace Tallowmere::Testing {
namespace {

using namespace Engine;

class HierarchyTest : public PhysicsFixture {};

TEST_F(HierarchyTest, CollidersJoinTheNearestBodyAboveThem) {
    GameObject* root = Create("Root");
    auto* rootBody = root->AddComponent<Rigidbody>();
    GameObject* arm = Create("Arm", root->transform());
    auto* armBox = arm->AddComponent<BoxCollider>();
    GameObject* hand = Create("Hand", arm->transform());
    auto* handBody = hand->AddComponent<Rigidbody>();
    GameObject* finger = Create("Finger", hand->transform());
    auto* fingerBox = finger->AddComponent<BoxCollider>();
    BoxCollider* alone = StaticBox("Alone", {5, 0, 0});
    EXPECT_EQ(armBox->AttachedRigidbody(), rootBody);
    EXPECT_EQ(fingerBox->AttachedRigidbody(), handBody);
    EXPECT_EQ(alone->AttachedRigidbody(), nullptr);
    // Without its body the finger goes to the next body up; without that one it is static.
    handBody->SetEnabled(false);
    EXPECT_EQ(fingerBox->AttachedRigidbody(), rootBody);
    Object::DestroyImmediate(rootBody);
    EXPECT_EQ(fingerBox->AttachedRigidbody(), nullptr);
    handBody->SetEnabled(true);
    EXPECT_EQ(fingerBox->AttachedRigidbody(), handBody);
}

TEST_F(HierarchyTest, ReparentedColliderChangesBody) {
    Rigidbody* cart = DynamicBox("Cart", {0, 5, 0});
    cart->SetUseGravity(false);
    BoxCollider* crate = StaticBox("Crate", {3, 5, 0});
    Steps(1);
    EXPECT_EQ(crate->AttachedRigidbody(), nullptr);
    crate->transform()->SetParent(cart->transform());
    Steps(1);
    EXPECT_EQ(crate->AttachedRigidbody(), cart);
    EXPECT_NEAR(cart->CenterOfMass().x, 1.5f, 1e-4f);
    crate->transform()->SetParent(nullptr);
    Steps(1);
    EXPECT_EQ(crate->AttachedRigidbody(), nullptr);
    EXPECT_NEAR(cart->CenterOfMass().x, 0.0f, 1e-4f);
}

TEST_F(HierarchyTest, CompoundBodyHasTheMassCentreOfItsColliders) {
    GameObject* root = Create("Dumbbell");
    root->transform()->SetPosition({0, 5, 0});
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    for (float x : {1.0f, 3.0f}) {
        GameObject* end = Create("End", root->transform());
        end->transform()->SetLocalPosition({x, 0, 0});
        end->AddComponent<SphereCollider>();
    }
    Steps(1);
    EXPECT_NEAR(rb->CenterOfMass().x, 2.0f, 1e-4f);
    EXPECT_NEAR(rb->WorldCenterOfMass().x, 2.0f, 1e-4f);
    // Spinning about its centre of mass, the body's origin circles it.
    rb->SetAngularVelocity({0, 2, 0});
    StepSeconds(0.5);
    EXPECT_NEAR(rb->WorldCenterOfMass().x, 2.0f, 1e-3f);
    EXPECT_NEAR(glm::length(root->transform()->Position() - Vector3(2, 5, 0)), 2.0f, 1e-3f);
}

TEST_F(HierarchyTest, DynamicBodyUnderAMovingParentIsNotDragged) {
    GameObject* parent = Create("Platform");
    Rigidbody* rb = DynamicBox("Crate", {0, 5, 0});
    rb->SetUseGravity(false);
    rb->transform()->SetParent(parent->transform());
    Steps(2);
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quat::Euler(0, 90, 0));
    Steps(2);
    EXPECT_NEAR(rb->transform()->Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(rb->transform()->Position().y, 5.0f, 1e-4f);
    EXPECT_EQ(rb->transform()->Parent(), parent->transform());
}

// Moves a child back and forth like an animation would.
class Animate : public Component {
public:
    float t = 0.0f;
    void Update() override {
        t += Time::DeltaTime();
        transform()->SetLocalPosition({std::sin(t * 3.0f) * 2.0f, 0.0f, 0.0f});
    }
};

TEST_F(HierarchyTest, KinematicBodyFollowsAnimatedParentAndPushesDynamicBodies) {
    Ground();
    GameObject* rig = Create("Rig");
    rig->transform()->SetPosition({0, 0.5f, 0});
    GameObject* arm = Create("Arm", rig->transform());
    arm->AddComponent<Animate>();
    GameObject* paddle = Create("Paddle", arm->transform());
    paddle->AddComponent<BoxCollider>()->SetSize({0.5f, 1.0f, 2.0f});
    auto* kinematic = paddle->AddComponent<Rigidbody>();
    kinematic->SetIsKinematic(true);
    Rigidbody* ball = DynamicBox("Ball", {1.4f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f});
    StepSeconds(0.3);
    // The paddle is where its animated parent put it, as of the last step.
    EXPECT_NEAR(kinematic->Position().x, arm->transform()->Position().x, 0.15f);
    // It swept through the ball's place and pushed it away along +x.
    EXPECT_GT(ball->transform()->Position().x, 1.8f);
}

TEST_F(HierarchyTest, KinematicMovePositionArrivesAtTheNextStep) {
    Rigidbody* rb = DynamicBox("Mover", {0, 0, 0});
    rb->SetIsKinematic(true);
    Steps(1);
    rb->MovePosition({1, 0, 0});
    rb->MoveRotation(Quat::Euler(0, 90, 0));
    EXPECT_EQ(rb->transform()->Position(), Vector3(0, 0, 0));
    Steps(1);
    EXPECT_NEAR(rb->transform()->Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Quat::Angle(rb->transform()->Rotation(), Quat::Euler(0, 90, 0)), 0.0f, 0.1f);
}

TEST_F(HierarchyTest, InterpolatedBodyIsDrawnBetweenItsLastTwoSteps) {
    host->SetFixedDelta(0.01); // two frames per step
    Rigidbody* rb = DynamicBox("Body", {0, 0, 0});
    rb->SetUseGravity(false);
    rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
    rb->SetVelocity({1, 0, 0});
    Step(6);
    std::vector<float> drawn;
    std::vector<float> simulated;
    for (int i = 0; i < 6; ++i) {
        Step(1);
        drawn.push_back(rb->transform()->Position().x);
        simulated.push_back(rb->Position().x);
    }
    for (size_t i = 1; i < drawn.size(); ++i) {
        // The drawn pose moves every frame by half a step's travel, trailing the simulated one.
        EXPECT_NEAR(drawn[i] - drawn[i - 1], 0.01f, 2e-4f);
        EXPECT_LE(drawn[i], simulated[i] + 1e-5f);
    }
    // A teleport restarts it: drawn where it was put, no sweep from the old pose.
    rb->transform()->SetPosition({-5, 0, 0});
    Step(1);
    EXPECT_LT(rb->transform()->Position().x, -4.9f);
    EXPECT_GT(rb->transform()->Position().x, -5.0f - 1e-5f);
}

TEST_F(HierarchyTest, StaticColliderFollowsItsTransformAtTheStep) {
    BoxCollider* floor = StaticBox("Floor", {0, -0.5f, 0}, {4, 1, 4});
    Rigidbody* rb = DynamicBox("Box", {0, 0.5f, 0});
    StepSeconds(0.5);
    EXPECT_NEAR(rb->transform()->Position().y, 0.5f, 0.02f);
    // The floor drops away: the box falls after it.
    floor->transform()->SetPosition({0, -3.5f, 0});
    rb->WakeUp();
    StepSeconds(1.5);
    EXPECT_NEAR(rb->transform()->Position().y, -2.5f, 0.02f);
}

} // namespace
} // namespace Tallowmere::Testing
