// Continuous detection: a thrown hammer against a thin wall, and fast bodies through triggers.

#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/physics/CapsuleCollider.h"

namespace Tallowmere::Testing {
namespace {

using namespace Engine;

class ContinuousTest : public PhysicsFixture {};

// A hammer: a thin handle along y with a heavier head at its top.
Rigidbody* MakeHammer(GameObject* root, CollisionDetection detection) {
    auto* handle = root->AddComponent<CapsuleCollider>();
    handle->SetRadius(0.05f);
    handle->SetHeight(0.6f);
    GameObject* head = GameObject::Create("Head", root->transform());
    head->transform()->SetLocalPosition({0.0f, 0.3f, 0.0f});
    head->AddComponent<BoxCollider>()->SetSize({0.3f, 0.15f, 0.15f});
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetCollisionDetectionMode(detection);
    return rb;
}

TEST_F(ContinuousTest, ThrownHammerDoesNotTunnelThroughAThinWall) {
    struct Case {
        float speed;
        float spin; // rad/s about x, as a throw tumbles it
    };
    // Without continuous detection the straight throws pass the 0.05 wall between two steps.
    for (Case c : {Case{20.0f, 0.0f}, Case{30.0f, 0.0f}, Case{20.0f, 7.0f}, Case{25.0f, 7.0f}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " spin " << c.spin);
        for (GameObject* root : std::vector<GameObject*>(world->Roots()))
            Object::DestroyImmediate(root);
        StaticBox("Wall", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 0.05f});
        GameObject* root = Create("Hammer");
        Rigidbody* rb = MakeHammer(root, CollisionDetection::Continuous);
        Steps(1);
        rb->AddForce({0.0f, 0.0f, c.speed}, ForceMode::VelocityChange);
        rb->AddTorque({c.spin, 0.0f, 0.0f}, ForceMode::VelocityChange);
        StepSeconds(1.0);
        EXPECT_LT(root->transform()->Position().z, 5.0f);
        EXPECT_GT(root->transform()->Position().z, 3.0f);
    }
}

TEST_F(ContinuousTest, FastBodyPassingThroughAThinTriggerEntersIt) {
    BoxCollider* gate = StaticBox("Gate", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 0.1f}, true);
    auto* gateLog = gate->gameObject()->AddComponent<MessageRecorder>();
    BoxCollider* missed = StaticBox("Missed", {10.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 0.1f}, true);
    auto* missedLog = missed->gameObject()->AddComponent<MessageRecorder>();

    Rigidbody* fast = DynamicBox("Fast", {0.0f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f});
    fast->SetUseGravity(false);
    fast->SetCollisionDetectionMode(CollisionDetection::Continuous);
    auto* fastLog = fast->gameObject()->AddComponent<MessageRecorder>();
    // The discrete one steps over the gate: 0.6 a step against 0.1 + 0.2.
    Rigidbody* discrete = DynamicBox("Discrete", {10.0f, 0.0f, 0.4f}, {0.2f, 0.2f, 0.2f});
    discrete->SetUseGravity(false);
    Steps(1);
    fast->SetVelocity({0.0f, 0.0f, 30.0f});
    discrete->SetVelocity({0.0f, 0.0f, 30.0f});
    Steps(30);
    EXPECT_GT(fast->transform()->Position().z, 10.0f); // it went through: a trigger does not stop it
    EXPECT_EQ(gateLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(gateLog->Count("TriggerExit"), 1);
    EXPECT_EQ(fastLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(missedLog->Count("TriggerEnter"), 0);
}

} // namespace
} // namespace Tallowmere::Testing
