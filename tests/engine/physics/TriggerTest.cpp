// Trigger messages: entry by motion, creation, enabling and scaling, both sides, triggers meeting.

#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/physics/SphereCollider.h"

namespace Tallowmere::Testing {
namespace {

using namespace Engine;

class TriggerTest : public PhysicsFixture {};

// Moves its object along x by a fixed amount per frame.
class Slider : public Component {
public:
    float speed = 0.1f;
    void Update() override { transform()->Translate({speed, 0.0f, 0.0f}, Space::World); }
};

TEST_F(TriggerTest, KinematicTriggerOnAMovingParentReportsEntryOnceToBothSides) {
    // The parent has no body: only the child's kinematic body follows it.
    GameObject* carrier = Create("Carrier");
    carrier->transform()->SetPosition({-5.0f, 0.0f, 0.0f});
    carrier->AddComponent<Slider>();
    GameObject* sensor = Create("Sensor", carrier->transform());
    sensor->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* body = sensor->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* sensorLog = sensor->AddComponent<MessageRecorder>();

    BoxCollider* post = StaticBox("Post", {0.0f, 0.0f, 0.0f});
    auto* postLog = post->gameObject()->AddComponent<MessageRecorder>();

    Steps(60); // x from -5 to +1: inside the post around x = 0
    EXPECT_EQ(sensorLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(postLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(sensorLog->First("TriggerEnter")->other, post);
    EXPECT_EQ(postLog->First("TriggerEnter")->other, sensor->GetComponent<Collider>());
    EXPECT_GT(postLog->Count("TriggerStay"), 0);
    EXPECT_EQ(postLog->Count("TriggerExit"), 0);
    Steps(40); // well past
    EXPECT_EQ(sensorLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(sensorLog->Count("TriggerExit"), 1);
    EXPECT_EQ(postLog->Count("TriggerExit"), 1);
    // The sensor followed its parent.
    EXPECT_NEAR(body->Position().x, carrier->transform()->Position().x, 0.11f);
}

TEST_F(TriggerTest, TriggerIsEnteredByCreationEnablingMovingAndScaling) {
    Rigidbody* target = DynamicBox("Target", {0.0f, 5.0f, 0.0f});
    target->SetUseGravity(false);
    auto* targetLog = target->gameObject()->AddComponent<MessageRecorder>();
    Steps(1);

    // Created in the overlap.
    StaticBox("Created", {0.5f, 5.0f, 0.0f}, {1, 1, 1}, true);
    Steps(2);
    EXPECT_EQ(targetLog->Count("TriggerEnter"), 1);

    // Enabled in the overlap.
    BoxCollider* enabled = StaticBox("Enabled", {0.0f, 5.5f, 0.0f}, {1, 1, 1}, true);
    enabled->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(targetLog->Count("TriggerEnter"), 1);
    enabled->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(targetLog->Count("TriggerEnter"), 2);

    // Moved into the overlap (a static trigger follows its transform at the step).
    BoxCollider* moved = StaticBox("Moved", {0.0f, 20.0f, 0.0f}, {1, 1, 1}, true);
    Steps(2);
    EXPECT_EQ(targetLog->Count("TriggerEnter"), 2);
    moved->transform()->SetPosition({0.0f, 4.5f, 0.0f});
    Steps(2);
    EXPECT_EQ(targetLog->Count("TriggerEnter"), 3);

    // Scaled into the overlap.
    BoxCollider* scaled = StaticBox("Scaled", {0.0f, 5.0f, 3.0f}, {1, 1, 1}, true);
    Steps(2);
    EXPECT_EQ(targetLog->Count("TriggerEnter"), 3);
    scaled->transform()->SetLocalScale({1.0f, 1.0f, 6.0f});
    Steps(2);
    EXPECT_EQ(targetLog->Count("TriggerEnter"), 4);
    EXPECT_EQ(targetLog->Count("TriggerExit"), 0);

    // Disabling ends the overlap with an exit on the side that stays.
    scaled->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(targetLog->Count("TriggerExit"), 1);
}

TEST_F(TriggerTest, TwoTriggersMeetWhenOneHasABody) {
    BoxCollider* zone = StaticBox("Zone", {0.0f, 0.0f, 0.0f}, {2, 2, 2}, true);
    auto* zoneLog = zone->gameObject()->AddComponent<MessageRecorder>();
    Rigidbody* probe = DynamicBox("Probe", {0.0f, 0.0f, 0.0f});
    probe->SetIsKinematic(true);
    probe->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* probeLog = probe->gameObject()->AddComponent<MessageRecorder>();
    // Two static triggers do not meet.
    StaticBox("Other zone", {0.5f, 0.0f, 0.0f}, {2, 2, 2}, true);
    Steps(2);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(probeLog->Count("TriggerEnter"), 2);
}

TEST_F(TriggerTest, StaticAndKinematicSolidsDoNotReportContacts) {
    BoxCollider* wall = StaticBox("Wall", {0.0f, 0.0f, 0.0f});
    auto* wallLog = wall->gameObject()->AddComponent<MessageRecorder>();
    Rigidbody* pusher = DynamicBox("Pusher", {0.5f, 0.0f, 0.0f});
    pusher->SetIsKinematic(true);
    Steps(3);
    EXPECT_TRUE(wallLog->entries.empty());
}

TEST_F(TriggerTest, DynamicBodyFallingIntoATriggerEntersItOnce) {
    BoxCollider* zone = StaticBox("Zone", {0.0f, 0.0f, 0.0f}, {4, 2, 4}, true);
    auto* zoneLog = zone->gameObject()->AddComponent<MessageRecorder>();
    Ground(-1.0f);
    Rigidbody* ball = DynamicBox("Ball", {0.0f, 3.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
    StepSeconds(3.0);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 0);
    EXPECT_EQ(zoneLog->First("TriggerEnter")->other, ball->GetComponent<Collider>());
    // It rests inside the zone (asleep): the stay goes on.
    int stays = zoneLog->Count("TriggerStay");
    Steps(5);
    EXPECT_EQ(zoneLog->Count("TriggerStay"), stays + 5);
}

TEST_F(TriggerTest, LayerMatrixKeepsIgnoredLayersApart) {
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    BoxCollider* zone = StaticBox("Zone", {0.0f, 0.0f, 0.0f}, {2, 2, 2}, true);
    zone->gameObject()->SetLayer(8);
    auto* zoneLog = zone->gameObject()->AddComponent<MessageRecorder>();
    Rigidbody* probe = DynamicBox("Probe", {0.0f, 0.0f, 0.0f});
    probe->SetUseGravity(false);
    probe->gameObject()->SetLayer(9);
    Steps(2);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 0);
    // Back on a layer that collides: it enters.
    probe->gameObject()->SetLayer(0);
    Steps(2);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
    // The matrix changing while they overlap ends the overlap.
    Physics::IgnoreLayerCollision(8, 0);
    Steps(2);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), std::out_of_range);
}

TEST_F(TriggerTest, ChildTriggerOfABodyReportsToTheBodyObjectToo) {
    Rigidbody* body = DynamicBox("Body", {0.0f, 0.0f, 0.0f});
    body->SetUseGravity(false);
    auto* bodyLog = body->gameObject()->AddComponent<MessageRecorder>();
    GameObject* child = Create("Sensor", body->transform());
    child->transform()->SetLocalPosition({3.0f, 0.0f, 0.0f});
    child->AddComponent<SphereCollider>()->SetIsTrigger(true);
    auto* childLog = child->AddComponent<MessageRecorder>();
    StaticBox("Post", {3.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(child->GetComponent<Collider>()->AttachedRigidbody(), body);
    EXPECT_EQ(childLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(bodyLog->Count("TriggerEnter"), 1);
    // The body itself does not meet its own trigger.
    EXPECT_EQ(bodyLog->First("TriggerEnter")->other->Name(), "Post");
}

} // namespace
} // namespace Tallowmere::Testing
