// Collision broadcasters forward triggers and contacts to their receivers while they are registered;
// visibility broadcasters forward their renderer's visibility while their object is active.

#include "framework/Core/Utilities/CollisionEventBroadcaster.h"
#include "framework/Core/Utilities/VisibilityEventBroadcaster.h"
#include "framework/FrameworkRegistration.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Instantiate.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/SceneRenderer.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::PhysicsFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A receiver that writes down what reaches it.
class Door final : public Component, public ICollisionEventReceiver {
public:
    std::optional<std::vector<BroadcasterData>> records;
    std::vector<std::string> events;

    std::optional<std::vector<BroadcasterData>>& Broadcasters() override { return records; }
    void TriggerEnter(Collider*) override { events.push_back("TriggerEnter"); }
    void TriggerStay(Collider*) override { events.push_back("TriggerStay"); }
    void TriggerExit(Collider*) override { events.push_back("TriggerExit"); }
    void CollisionEnter(const Collision&) override { events.push_back("CollisionEnter"); }
    void CollisionStay(const Collision&) override { events.push_back("CollisionStay"); }
    void CollisionExit(const Collision&) override { events.push_back("CollisionExit"); }
    int Count(const std::string& kind) const {
        return static_cast<int>(std::count(events.begin(), events.end(), kind));
    }

    static void Reflect(TypeBuilder<Door>&) {}
};

class BroadcasterTest : public PhysicsFixture {
protected:
    BroadcasterTest() {
        RegisterPhysicsTypes(TypeRegistry::Global());
        RegisterRenderTypes(TypeRegistry::Global());
        Tallowmere::RegisterFrameworkTypes(TypeRegistry::Global());
        TypeRegistry::Global().Register<Door, Component>();
        BoxCollider* box = StaticBox("Sensor", {0, 0, 0}, {2, 2, 2}, true);
        sensor = box->gameObject()->AddComponent<CollisionEventBroadcaster>();
        door = Create("Door")->AddComponent<Door>();
    }
    int Subscriptions() const {
        return sensor->CTriggerEnter.Count() + sensor->CTriggerExit.Count() + sensor->CTriggerStay.Count() +
               sensor->CCollisionEnter.Count() + sensor->CCollisionExit.Count() +
               sensor->CCollisionStay.Count();
    }

    CollisionEventBroadcaster* sensor = nullptr;
    Door* door = nullptr;
};

TEST_F(BroadcasterTest, TriggerEnterStayAndExitReachARegisteredReceiverUntilItUnregisters) {
    sensor->AddReceiver(door);
    Rigidbody* visitor = DynamicBox("Visitor", {-5, 0, 0});
    visitor->SetUseGravity(false);
    visitor->SetIsKinematic(true);
    for (int i = 0; i < 100 && door->Count("TriggerExit") == 0; ++i) {
        visitor->MovePosition(visitor->Position() + Vector3(0.2f, 0, 0));
        Steps(1);
    }
    EXPECT_EQ(door->Count("TriggerEnter"), 1);
    EXPECT_GT(door->Count("TriggerStay"), 0);
    EXPECT_EQ(door->Count("TriggerExit"), 1);
    EXPECT_EQ(door->events.front(), "TriggerEnter");

    sensor->RemoveReceiver(door);
    door->events.clear();
    for (int i = 0; i < 60; ++i) {
        visitor->MovePosition(visitor->Position() + Vector3(-0.2f, 0, 0));
        Steps(1);
    }
    EXPECT_THAT(door->events, IsEmpty()) << "nothing after it unregistered";
    EXPECT_THAT(sensor->Receivers, IsEmpty());
}

TEST_F(BroadcasterTest, AddingTwiceKeepsOneEntryOneRecordAndOneSubscriptionEach) {
    sensor->AddReceiver(door);
    sensor->AddReceiver(door);
    EXPECT_EQ(sensor->Receivers.size(), 1u);
    ASSERT_TRUE(door->records);
    EXPECT_EQ(door->records->size(), 1u);
    EXPECT_EQ(Subscriptions(), 6);
    sensor->OnTriggerEnter(nullptr);
    EXPECT_THAT(door->events, ElementsAre("TriggerEnter"));
}

TEST_F(BroadcasterTest, RemoveThenAddFlipsTheSameRecord) {
    sensor->AddReceiver(door);
    sensor->RemoveReceiver(door);
    ASSERT_EQ(door->records->size(), 1u);
    EXPECT_FALSE(door->records->front().ReceivingEvents()) << "the record stays, not receiving";
    EXPECT_EQ(door->records->front().CollisionEventBroadcaster(), sensor);
    EXPECT_EQ(Subscriptions(), 0);
    sensor->AddReceiver(door);
    ASSERT_EQ(door->records->size(), 1u);
    EXPECT_TRUE(door->records->front().ReceivingEvents());

    // A second broadcaster makes a second record.
    auto* other = StaticBox("Other", {9, 0, 0}, {1, 1, 1}, true)
                      ->gameObject()
                      ->AddComponent<CollisionEventBroadcaster>();
    other->AddReceiver(door);
    EXPECT_EQ(door->records->size(), 2u);
}

TEST_F(BroadcasterTest, RemovingAReceiverThatNeverRegisteredWarnsAndChangesNothing) {
    auto* other = StaticBox("Other", {9, 0, 0}, {1, 1, 1}, true)
                      ->gameObject()
                      ->AddComponent<CollisionEventBroadcaster>();
    other->AddReceiver(door);
    sensor->RemoveReceiver(door);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Door does not include Sensor broadcaster"), 1);
    EXPECT_TRUE(door->records->front().ReceivingEvents());
    // Quiet for none, and for a receiver that never had records.
    Door* stranger = Create("Stranger")->AddComponent<Door>();
    sensor->RemoveReceiver(stranger);
    sensor->RemoveReceiver(nullptr);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    EXPECT_FALSE(stranger->records);
}

TEST_F(BroadcasterTest, ANotificationReachesCodeSubscribersBeforeAuthoredLists) {
    std::vector<std::string> order;
    sensor->CCollisionEnter.Add([&](const Collision&) { order.push_back("code"); });
    sensor->CollisionEnter.AddListener([&](const Collision&) { order.push_back("list"); });
    sensor->CTriggerExit.Add([&](Collider*) { order.push_back("code exit"); });
    sensor->TriggerExit.AddListener([&](Collider*) { order.push_back("list exit"); });
    Collision contact;
    sensor->OnCollisionEnter(contact);
    sensor->OnTriggerExit(nullptr);
    EXPECT_THAT(order, ElementsAre("code", "list", "code exit", "list exit"));
}

TEST_F(BroadcasterTest, ContactsReachTheReceiver) {
    sensor->gameObject()->GetComponent<BoxCollider>()->SetIsTrigger(false);
    sensor->AddReceiver(door);
    DynamicBox("Falling", {0, 3, 0});
    for (int i = 0; i < 120 && door->Count("CollisionEnter") == 0; ++i)
        Steps(1);
    EXPECT_EQ(door->Count("CollisionEnter"), 1);
}

TEST_F(BroadcasterTest, ReceiversListedInContentRegisterWhenTheBroadcasterStarts) {
    auto files = std::make_shared<MemoryContentFiles>();
    files->Add("gate.json", R"({"template": {"name": "Gate", "children": [
        {"name": "Sensor", "components": [
            {"$type": "BoxCollider", "isTrigger": true},
            {"$type": "CollisionEventBroadcaster", "Receivers": [{"$ref": "door"}, {"$ref": "door"}]}]},
        {"$id": "door", "name": "Door", "components": [{"$type": "Door"}]}]}})");
    auto library = std::make_shared<ContentLibrary>(files);
    ContentLibrary::SetMain(library);
    GameObject* gate = InstantiateTemplate("gate.json");
    ContentLibrary::SetMain(nullptr);
    auto* broadcaster = gate->GetComponentInChildren<CollisionEventBroadcaster>();
    auto* gateDoor = gate->GetComponentInChildren<Door>();
    EXPECT_FALSE(gateDoor->records) << "not before the broadcaster starts";
    Steps(1);
    ASSERT_TRUE(gateDoor->records);
    EXPECT_EQ(gateDoor->records->size(), 1u);
    EXPECT_EQ(broadcaster->CTriggerEnter.Count(), 1);
}

class VisibilityBroadcasterTest : public Tallowmere::Testing::WorldFixture {
protected:
    VisibilityBroadcasterTest() {
        SceneRenderer::Of(*world);
        GameObject* eye = Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        eye->AddComponent<Camera>();
        box = MeshRenderer::CreatePrimitive(PrimitiveType::Box);
        box->transform()->SetPosition({0, 0, 50000}); // beyond the far plane
        broadcaster = box->AddComponent<VisibilityEventBroadcaster>();
        broadcaster->OnBecomeVisible.AddListener([this] { events.push_back("visible"); });
        broadcaster->OnBecomeInvisible.AddListener([this] { events.push_back("invisible"); });
    }
    GameObject* box = nullptr;
    VisibilityEventBroadcaster* broadcaster = nullptr;
    std::vector<std::string> events;
};

TEST_F(VisibilityBroadcasterTest, ForwardsVisibilityChangesWhileActive) {
    Step();
    EXPECT_THAT(events, IsEmpty());
    box->transform()->SetPosition({0, 0, 0});
    Step();
    box->transform()->SetPosition({0, 0, -30}); // behind the camera
    Step();
    EXPECT_THAT(events, ElementsAre("visible", "invisible"));
}

TEST_F(VisibilityBroadcasterTest, AChangeWhileInactiveInTheHierarchyRaisesNothing) {
    box->transform()->SetPosition({0, 0, 0});
    Step();
    GameObject* holder = Create("Holder");
    box->transform()->SetParent(holder->transform());
    holder->SetActive(false); // its renderer stops being seen while the object is inactive
    Step(2);
    EXPECT_THAT(events, ElementsAre("visible"));
}

} // namespace
