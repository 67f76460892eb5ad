// The same scene, built and run twice (headless and presenting), ends with bit-identical poses.

#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/core/Host.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

#include <cstring>

namespace Tallowmere::Testing {
namespace {

using namespace Engine;

// Compared as raw bytes, so it must stay free of padding: a member that introduced some would add
// bytes with no defined value.
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Counts trigger entries, so that messages are part of the run.
class EntryCounter : public Component {
public:
    int* count = nullptr;
    void OnTriggerEnter(Collider*) override { ++*count; }
};

// Builds a world and host of its own, so no objects carry over from one run to the next. Entries
// are added to the caller's counter, which has to start at zero.
std::vector<Pose> RunScene(int& entries, bool presenting) {
    World world;
    world.SetPresenting(presenting);
    Host host(world);
    host.SetFixedDelta(1.0 / 60.0); // not a multiple of the step: interpolation and uneven frames
    // The same seed gives the same layout only while the calls to Random keep their number and
    // order; an added call shifts the values drawn after it.
    Random::InitState(7);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({30, 1, 30});
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition({0, 0.5f, 0});
    auto* zoneBox = zone->AddComponent<BoxCollider>();
    zoneBox->SetSize({3, 1, 3});
    zoneBox->SetIsTrigger(true);
    zone->AddComponent<EntryCounter>()->count = &entries;
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 40; ++i) {
        GameObject* g = GameObject::Create("Body");
        g->transform()->SetPosition(
            {Random::Range(-2.0f, 2.0f), 1.0f + i * 0.6f, Random::Range(-2.0f, 2.0f)});
        g->transform()->SetRotation(
            Quat::Euler(Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), 0.0f));
        switch (i % 3) {
        case 0:
            g->AddComponent<BoxCollider>()->SetSize({0.8f, 0.5f, 0.6f});
            break;
        case 1:
            g->AddComponent<SphereCollider>()->SetRadius(0.3f);
            break;
        default:
            g->AddComponent<CapsuleCollider>()->SetHeight(1.0f);
            break;
        }
        auto* rb = g->AddComponent<Rigidbody>();
        // Steps of 4 against shapes in steps of 3 give interpolation to all three kinds: body 0 is
        // a box, 4 a sphere and 8 a capsule.
        if (i % 4 == 0) rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
        bodies.push_back(rb);
    }
    // And a 2D pile beside it.
    GameObject* floor2D = GameObject::Create("Floor 2D");
    // 100 units along x keeps this pile well away from the 3D one.
    floor2D->transform()->SetPosition({100, -0.5f, 0});
    floor2D->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    std::vector<Transform*> bodies2D;
    for (int i = 0; i < 30; ++i) {
        GameObject* g = GameObject::Create("Body 2D");
        g->transform()->SetPosition({100 + Random::Range(-2.0f, 2.0f), 1.0f + i * 0.7f, 0});
        if (i % 2) {
            g->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        } else {
            g->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.4f});
        }
        g->AddComponent<Rigidbody2D>();
        bodies2D.push_back(g->transform());
    }
    host.RunSeconds(4.0);
    std::vector<Pose> poses;
    // Read from the transform, so for interpolated bodies the drawn pose is compared as well. The
    // 40 bodies in 3D come first, then the 30 in 2D, each in order of creation.
    for (Rigidbody* rb : bodies)
        poses.push_back({rb->transform()->Position(), rb->transform()->Rotation()});
    for (Transform* t : bodies2D)
        poses.push_back({t->Position(), t->Rotation()});
    return poses;
}

TEST(DeterminismTest, SameSceneRunTwiceEndsWithIdenticalPoses) {
    // Physics settings are static and outlive a single test, so both runs begin from the defaults.
    Physics::ResetSettings();
    int entries1 = 0;
    int entries2 = 0;
    // Headless, then as if in a window: physics does not depend on drawing.
    std::vector<Pose> first = RunScene(entries1, false);
    std::vector<Pose> second = RunScene(entries2, true);
    ASSERT_EQ(first.size(), second.size());
    // Without this, two runs in which nothing entered the zone would count as equal.
    EXPECT_GT(entries1, 0);
    EXPECT_EQ(entries1, entries2);
    // Stricter than comparing floats: even 0 and -0 would differ here.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Pose)), 0);
    // And the scene did something.
    EXPECT_NE(first[10].position.y, 1.0f + 10 * 0.6f);
}

} // namespace
} // namespace Tallowmere::Testing
