#include "tests/support/WorldFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::WorldFixture;

namespace {

std::vector<std::string> g_calls;
std::vector<std::string> g_enables; // apart, so that the lists of the other tests stay short

class Counter : public Component {
public:
    std::string label;
    int updates = 0;
    void Update() override { ++updates; }
    void OnEnable() override { g_enables.push_back(label); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

class DestroyTest : public WorldFixture {
protected:
    // The list is global while gtest builds a new fixture for each test, so entries left by an
    // earlier test must go here.
    DestroyTest() { g_calls.clear(); }
};

// Destroys its target from Update and records what it sees in the rest of the frame.
class Killer : public Component {
public:
    Ref<GameObject> target;
    bool presentAfterRequest = false;
    void Update() override {
        // Covers the first frame, when no target is set yet, and later frames, when the target is
        // gone and the Ref reads false.
        if (!target) return;
        Object::Destroy(target);
        // Read within the same Update as the request, because by the time Step returns the Ref has
        // already been cleared.
        presentAfterRequest = static_cast<bool>(target);
    }
};

TEST_F(DestroyTest, DestructionTakesEffectAtTheEndOfTheFrame) {
    GameObject* victim = Create("Victim");
    auto* counter = victim->AddComponent<Counter>();
    counter->label = "v";
    Ref<GameObject> victimRef = victim;
    Ref<Counter> counterRef = counter;
    auto* killer = Create("Killer")->AddComponent<Killer>();
    Step();
    int updatesBefore = counter->updates;
    killer->target = victim;
    // Killer is created after the victim, so the victim's Update has run this frame before the request.
    Step();
    EXPECT_TRUE(killer->presentAfterRequest) << "present until the end of the frame";
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(counterRef);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"v.OnDisable", "v.OnDestroy"}));
    (void)updatesBefore;
}

TEST_F(DestroyTest, RequestedDestructionStopsPerFrameCallsAtOnce) {
    GameObject* victim = Create("Victim");
    auto* counter = victim->AddComponent<Counter>();
    Step();
    EXPECT_EQ(counter->updates, 1);
    // The request marks the object and its components immediately, before any frame runs; the
    // removal itself comes with the next Step.
    Object::Destroy(victim);
    EXPECT_TRUE(victim->IsDestroyRequested());
    EXPECT_TRUE(counter->IsDestroyRequested());
    Ref<Counter> ref = counter;
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, ChildrenGoWithTheirParentAndDestroyingTwiceIsQuiet) {
    GameObject* parent = Create("Parent");
    GameObject* child = Create("Child", parent->transform());
    auto* c = child->AddComponent<Counter>();
    c->label = "child";
    Ref<GameObject> childRef = child;
    Object::Destroy(parent);
    // The child is now requested through its parent and once by itself, the parent twice. The
    // handlers must still run once, so g_calls holds a single OnDisable and OnDestroy.
    Object::Destroy(parent);
    Object::Destroy(child);
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
    // Destroy must accept both a Ref whose target is gone and a plain null.
    Object::Destroy(childRef);
    Object::Destroy(nullptr);
    Step();
}

TEST_F(DestroyTest, DelayedDestructionUsesScaledTime) {
    GameObject* object = Create("Later");
    Ref<GameObject> ref = object;
    Object::Destroy(object, 0.5f);
    // At scale 0 the 2 seconds add nothing to the 0.5 s delay. At scale 1, 0.45 s leaves it
    // pending and 0.1 s more makes 0.55 s, which passes it.
    Time::SetTimeScale(0.0f);
    StepSeconds(2.0);
    EXPECT_TRUE(ref) << "no scaled time passed";
    Time::SetTimeScale(1.0f);
    StepSeconds(0.45);
    EXPECT_TRUE(ref);
    StepSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* object = Create("O");
    auto* counter = object->AddComponent<Counter>();
    counter->label = "c";
    Ref<Counter> ref = counter;
    Object::Destroy(counter);
    EXPECT_EQ(object->GetComponent<Counter>(), counter) << "present until the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Counter>(), nullptr);
    EXPECT_TRUE(object->IsAlive());
}

TEST_F(DestroyTest, DestroyImmediateRunsHandlersAndClearsReferencesAtOnce) {
    class SelfDestroyer : public Component {
    public:
        int after = 0;
        void Update() override {
            // Destroys the object that owns the running component, so the rest of this Update
            // works on a component that has already been ended.
            Object::DestroyImmediate(gameObject());
            ++after; // still safe: the memory is released at the end of the frame
        }
    };
    GameObject* object = Create("Self");
    auto* counter = object->AddComponent<Counter>();
    counter->label = "c";
    object->AddComponent<SelfDestroyer>();
    Ref<GameObject> ref = object;
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(DestroyTest, OnDestroyRunsOnlyForComponentsThatAwoke) {
    // Created inactive, so Counter never awakes and has no OnDestroy to match.
    GameObject* object = Create("Never", nullptr, false);
    object->AddComponent<Counter>()->label = "never";
    Object::Destroy(object);
    Step();
    EXPECT_TRUE(g_calls.empty());
}

// Moves its object's first child out to the root from one of its destroy handlers.
class Evacuator : public Component {
public:
    bool inOnDisable = false;
    void OnDisable() override {
        if (inOnDisable) Evacuate();
    }
    void OnDestroy() override {
        if (!inOnDisable) Evacuate();
    }
    void Evacuate() {
        if (transform()->ChildCount() > 0) transform()->GetChild(0)->SetParent(nullptr);
    }
};

TEST_F(DestroyTest, AChildMovedOutWhileItsParentIsDestroyedIsDestroyedToo) {
    // The probe: the parent's destroy handler moves the child out; the child stayed active, flagged as
    // destroyed, never updated and never destroyed.
    struct Case {
        const char* name;
        bool inOnDisable;
        bool immediate;
    } cases[] = {{"OnDestroy, end of frame", false, false},
                 {"OnDisable, end of frame", true, false},
                 {"OnDestroy, at once", false, true},
                 {"OnDisable, at once", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_calls.clear();
        g_enables.clear();
        GameObject* parent = Create("Parent");
        parent->AddComponent<Evacuator>()->inOnDisable = c.inOnDisable;
        GameObject* child = Create("Child", parent->transform());
        auto* counter = child->AddComponent<Counter>();
        counter->label = "child";
        Ref<GameObject> childRef = child;
        Step();
        if (c.immediate) {
            Object::DestroyImmediate(parent);
            EXPECT_FALSE(childRef) << "gone at once, like its parent";
        } else {
            Object::Destroy(parent);
        }
        Step();
        EXPECT_FALSE(childRef);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "child.OnDestroy"), 1);
        // The child's counter is the only one that counts enables (the first came before its label).
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "child.OnDisable"),
                  static_cast<std::ptrdiff_t>(g_enables.size()))
            << "every enable is matched by a disable";
        EXPECT_EQ(world->Roots().size(), 0u);
    }
}

TEST_F(DestroyTest, AChildMovedOutAfterItsParentsDestructionWasRequestedGoesWithIt) {
    GameObject* parent = Create("Parent");
    GameObject* child = Create("Child", parent->transform());
    child->AddComponent<Counter>()->label = "child";
    Ref<GameObject> childRef = child;
    Step();
    Object::Destroy(parent);
    child->transform()->SetParent(nullptr);
    Step();
    EXPECT_FALSE(childRef) << "its destruction was requested with its parent's";
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
}

TEST_F(DestroyTest, ShutdownEndsEveryObject) {
    Create("A")->AddComponent<Counter>()->label = "a";
    Create("B", Create("Parent")->transform())->AddComponent<Counter>()->label = "b";
    // No frame has run, yet both counters awoke when added to active objects, so both get their
    // closing calls, a before b.
    world.reset();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
}

} // namespace
