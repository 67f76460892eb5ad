// Contact messages: both sides, the data they carry, failing handlers, and the reuse setting.

#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/physics/SphereCollider.h"

#include <stdexcept>

namespace Tallowmere::Testing {
namespace {

using namespace Engine;

class ContactTest : public PhysicsFixture {};

TEST_F(ContactTest, LandingReportsContactToBothSidesWithItsData) {
    BoxCollider* ground = Ground();
    auto* groundLog = ground->gameObject()->AddComponent<MessageRecorder>();
    Rigidbody* box = DynamicBox("Box", {0.0f, 2.0f, 0.0f});
    auto* boxLog = box->gameObject()->AddComponent<MessageRecorder>();
    StepSeconds(2.0);

    // One enter per contact, however many steps it lasts; the steps after it are reported as
    // stays.
    ASSERT_EQ(boxLog->Count("CollisionEnter"), 1);
    ASSERT_EQ(groundLog->Count("CollisionEnter"), 1);
    const auto* onBox = boxLog->First("CollisionEnter");
    const auto* onGround = groundLog->First("CollisionEnter");
    EXPECT_EQ(onBox->other, ground);
    EXPECT_EQ(onBox->otherBody, nullptr); // static
    EXPECT_EQ(onGround->otherBody, box);
    EXPECT_GT(onBox->contactCount, 0);
    EXPECT_TRUE(onBox->deepestFirst);
    // Normals point from the other side towards the receiver.
    EXPECT_NEAR(onBox->firstNormal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(onGround->firstNormal.y, -1.0f, 1e-3f);
    // The box came down at about sqrt(2 g h) = 5.4 (it fell 1.5).
    EXPECT_LT(onBox->relativeVelocity.y, -4.0f);
    // Each side gets the velocity from its own point of view, so the two values are opposite.
    EXPECT_NEAR(onGround->relativeVelocity.y, -onBox->relativeVelocity.y, 1e-4f);
    // The fall takes about 0.55 s of the 2 s. At 0.02 s a step that leaves some seventy steps on
    // the ground, so this bound is loose.
    EXPECT_GT(boxLog->Count("CollisionStay"), 10);
    EXPECT_EQ(boxLog->Count("CollisionExit"), 0);

    // Lifted off: one exit each.
    box->SetPosition({0.0f, 5.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(boxLog->Count("CollisionExit"), 1);
    EXPECT_EQ(groundLog->Count("CollisionExit"), 1);
}

TEST_F(ContactTest, ChildColliderOfABodyReportsToBothObjects) {
    Ground();
    GameObject* root = Create("Hammer");
    root->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* rb = root->AddComponent<Rigidbody>();
    auto* rootLog = root->AddComponent<MessageRecorder>();
    GameObject* head = Create("Head", root->transform());
    head->transform()->SetLocalPosition({0.0f, -0.25f, 0.0f});
    head->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* headLog = head->AddComponent<MessageRecorder>();
    StepSeconds(1.0);
    EXPECT_EQ(head->GetComponent<Collider>()->AttachedRigidbody(), rb);
    EXPECT_EQ(headLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(rootLog->Count("CollisionEnter"), 1);
    // The body came to rest on its child's collider.
    EXPECT_NEAR(root->transform()->Position().y, 0.5f, 0.02f);
}

class Thrower : public Component {
public:
    int calls = 0;
    void OnCollisionEnter(const Collision&) override {
        // Counted before the throw, so that failed calls show up too.
        ++calls;
        throw std::runtime_error("handler failed");
    }
};

TEST_F(ContactTest, OnlyObjectsWithHandlersAreTold) {
    class Silent : public Component {};
    class TriggerOnly : public Component {
    public:
        void OnTriggerExit(Collider*) override {}
    };
    EXPECT_EQ(CallbackMaskOf<Silent>() & (ComponentCallback::Collision | ComponentCallback::Trigger), 0);
    // A single overridden trigger handler sets the whole trigger flag; the mask does not tell
    // enter, stay and exit apart.
    EXPECT_EQ(CallbackMaskOf<TriggerOnly>(), ComponentCallback::Trigger);
    EXPECT_EQ(CallbackMaskOf<MessageRecorder>(), ComponentCallback::Collision | ComponentCallback::Trigger);

    // A receiver added while two bodies already touch hears the contact from then on.
    Ground();
    // Starts exactly at its resting height, so it touches the ground from the first step.
    Rigidbody* box = DynamicBox("Box", {0.0f, 0.5f, 0.0f});
    box->gameObject()->AddComponent<Silent>();
    Steps(3);
    auto* late = box->gameObject()->AddComponent<MessageRecorder>();
    // The first step gives the late receiver its enter, the second a stay.
    Steps(2);
    EXPECT_EQ(late->Count("CollisionEnter"), 1);
    EXPECT_EQ(late->Count("CollisionStay"), 1);
}

TEST_F(ContactTest, FailingHandlerIsLoggedAndTheOthersStillHearIt) {
    Ground();
    Rigidbody* box = DynamicBox("Box", {0.0f, 1.0f, 0.0f});
    auto* thrower = box->gameObject()->AddComponent<Thrower>();
    auto* boxLog = box->gameObject()->AddComponent<MessageRecorder>();
    StepSeconds(1.0);
    // An exception does not cause the message to be delivered again.
    EXPECT_EQ(thrower->calls, 1);
    EXPECT_EQ(boxLog->Count("CollisionEnter"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "handler failed"));
}

class KeepsCollision : public Component {
public:
    const Collision* last = nullptr;
    std::vector<const Collision*> seen;
    // Stores the address only. The object may be reused for the next message, so the pointers are
    // for comparison and must not be read later.
    void OnCollisionEnter(const Collision& c) override { seen.push_back(&c); }
};

TEST_F(ContactTest, ReuseSettingDecidesWhetherMessagesShareOneCollision) {
    Ground();
    std::vector<KeepsCollision*> keepers;
    for (int i = 0; i < 3; ++i) {
        // Two units apart, so the boxes do not touch each other and each one gets a single enter,
        // from the ground.
        Rigidbody* box = DynamicBox("Box", {i * 2.0f, 0.5f, 0.0f});
        keepers.push_back(box->gameObject()->AddComponent<KeepsCollision>());
    }
    Physics::reuseCollisionCallbacks = true;
    Steps(2);
    for (auto* k : keepers)
        ASSERT_EQ(k->seen.size(), 1u);
    EXPECT_EQ(keepers[0]->seen[0], keepers[1]->seen[0]);
    EXPECT_EQ(keepers[1]->seen[0], keepers[2]->seen[0]);
}

// Asks for its own destruction in the physics-step handler that comes before the simulation.
class QuitsInFixedUpdate : public Component {
public:
    bool quit = false;
    // Points to a counter in the test, which can still be read once this component is gone. It
    // must be set before the first contact, as the handler does not check it.
    int* stays = nullptr;
    void FixedUpdate() override {
        // The component still exists while this step is simulated, so its stay message has to be
        // held back because destruction was requested, not because the object is gone.
        if (quit) Object::Destroy(this);
    }
    void OnCollisionStay(const Collision&) override { ++*stays; }
};

TEST_F(ContactTest, ComponentAskedToBeDestroyedHearsNoMoreMessages) {
    Ground();
    Rigidbody* box = DynamicBox("Box", {0.0f, 0.5f, 0.0f});
    int stays = 0;
    auto* quitter = box->gameObject()->AddComponent<QuitsInFixedUpdate>();
    quitter->stays = &stays;
    Steps(3);
    int before = stays;
    // Makes sure stays were arriving at all; otherwise the equality at the end would prove
    // nothing.
    EXPECT_GT(before, 0);
    quitter->quit = true;
    Ref<QuitsInFixedUpdate> ref(quitter);
    Steps(1); // destruction asked for before this frame's step, carried out at its end
    EXPECT_FALSE(ref);
    EXPECT_EQ(stays, before);
}

TEST_F(ContactTest, BouncinessAndFrictionComeFromTheMaterials) {
    Ground();
    PhysicMaterial bouncy(0.0f, 1.0f);
    // The larger bounciness of the two materials counts, so the ground's own material cannot
    // weaken the bounce.
    bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
    GameObject* ball = Create("Ball");
    ball->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->SetSharedMaterial(&bouncy);
    auto* rb = ball->AddComponent<Rigidbody>();
    float highest = 0.0f;
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        float y = ball->transform()->Position().y;
        if (y < 0.6f) landed = true;
        // Heights count only after the landing, since the starting height of 3 would pass the
        // check by itself. The fall takes about 0.7 s of the 3 s run, which leaves time for the
        // way back up.
        if (landed) highest = std::max(highest, y);
    }
    (void)rb;
    // It bounces back up most of the way.
    EXPECT_GT(highest, 2.0f);
}

} // namespace
} // namespace Tallowmere::Testing
