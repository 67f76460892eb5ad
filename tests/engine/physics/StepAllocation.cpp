// A physics step of a settled scene with receivers of every kind of message allocates nothing. This
// binary counts the allocations made while stepping (tests/support/AllocationCounter).

#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

#include "tests/support/AllocationCounter.h"

namespace Tallowmere::Testing {
namespace {

using namespace Engine;

// Receives the stay messages of both the 3D and the 2D physics. It only adds to a counter, so the
// handlers bring no allocations of their own into the measurement.
class Listener final : public Component {
public:
    int calls = 0;
    // The comparison adds 1 or 0, so a message counts only if it carries contacts.
    void OnCollisionStay(const Collision& c) override { calls += c.ContactCount() > 0; }
    void OnTriggerStay(Collider*) override { ++calls; }
    void OnCollisionStay2D(const Collision2D& c) override { calls += c.ContactCount() > 0; }
    void OnTriggerStay2D(Collider2D*) override { ++calls; }
};

// Swings its object between x = -3 and 3. The object has no body, so the kinematic sensor below it
// has to follow a parent that moves at every fixed step.
class Carrier final : public Component {
public:
    float t = 0.0f;
    void FixedUpdate() override {
        t += 0.02f;
        transform()->SetPosition({std::sin(t) * 3.0f, 5.0f, 0.0f});
    }
};

using StepAllocationTest = PhysicsFixture;

TEST_F(StepAllocationTest, SteppingASettledSceneAllocatesNothing) {
    Ground();
    StaticBox("Zone", {0.0f, 0.5f, 0.0f}, {6.0f, 2.0f, 6.0f}, true)->gameObject()->AddComponent<Listener>();
    std::vector<Listener*> listeners;
    for (int i = 0; i < 20; ++i) {
        // Five columns and four rows: i = 7 is column 2, row 1, at x = 0 and y = 1.51. The small
        // gaps let the boxes settle into stacks.
        Rigidbody* rb = DynamicBox("Box", {(i % 5) * 1.1f - 2.2f, 0.5f + (i / 5) * 1.01f, 0.0f});
        if (i % 3 == 0) rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
        listeners.push_back(rb->gameObject()->AddComponent<Listener>());
    }
    GameObject* carrier = Create("Carrier");
    carrier->AddComponent<Carrier>();
    GameObject* sensor = Create("Sensor", carrier->transform());
    sensor->AddComponent<BoxCollider>()->SetIsTrigger(true);
    sensor->AddComponent<Rigidbody>()->SetIsKinematic(true);
    sensor->AddComponent<Listener>();
    GameObject* floor2D = Create("Floor 2D");
    floor2D->transform()->SetPosition({50.0f, -0.5f, 0.0f});
    floor2D->AddComponent<BoxCollider2D>()->SetSize({10.0f, 1.0f});
    for (int i = 0; i < 5; ++i) {
        GameObject* g = Create("Box 2D");
        g->transform()->SetPosition({48.0f + i * 1.1f, 0.5f, 0.0f});
        g->AddComponent<BoxCollider2D>();
        g->AddComponent<Rigidbody2D>();
        g->AddComponent<Listener>();
    }
    host->SetFixedDelta(1.0 / 60.0); // uneven frames: interpolation every frame
    // The scene comes to rest here, and buffers that grow on first use do so before counting
    // starts.
    Step(200);
    RaycastHit hit;
    Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit); // warm the query scratch

    AllocationCounter::Start();
    Step(60);
    Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit);
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    // Zero allocations would prove little if no message had arrived, so the first box must have
    // been called.
    EXPECT_GT(listeners[0]->calls, 0);
}

} // namespace
} // namespace Tallowmere::Testing
