#include "tests/support/WorldFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::WorldFixture;

namespace {

std::vector<std::string> g_calls;
// Read by Recorder's constructor. On an active object AddComponent runs Awake before it returns,
// so a label assigned afterwards would be missing from the first entries.
std::string g_nextLabel = "?";
// Off by default, because the number of physics steps in a frame depends on the frame's length;
// only a test that fixes that length turns it on.
bool g_recordFixed = false;

class Recorder : public Component {
public:
    Recorder() : label(g_nextLabel) {}
    std::string label;
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void FixedUpdate() override {
        if (g_recordFixed) g_calls.push_back(label + ".FixedUpdate");
    }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// Activates another object from inside its own Awake.
class Activator : public Component {
public:
    GameObject* target = nullptr;
    void Awake() override {
        g_calls.push_back("Activator.Awake");
        // Bracketed by two entries, so the log shows whether the target's callbacks run inside
        // this call or after it.
        if (target) target->SetActive(true);
        g_calls.push_back("Activator.Awake.end");
    }
};

// The label has to be set before AddComponent, which constructs the Recorder that reads it.
Recorder* AddRecorder(GameObject* object, const std::string& label) {
    g_nextLabel = label;
    return object->AddComponent<Recorder>();
}

class LifeCycleTest : public WorldFixture {
protected:
    // The globals outlive each test. g_nextLabel needs no reset, as AddRecorder overwrites it
    // before every use.
    LifeCycleTest() {
        g_calls.clear();
        g_recordFixed = false;
    }
};

TEST_F(LifeCycleTest, ActivatingAnInactiveHierarchyVisitsParentFirstAndEachComponentInOrder) {
    GameObject* root = Create("Root", nullptr, false);
    AddRecorder(root, "r1");
    AddRecorder(root, "r2");
    GameObject* child = Create("Child", root->transform());
    AddRecorder(child, "c1");
    GameObject* grandchild = Create("Grandchild", child->transform());
    AddRecorder(grandchild, "g1");
    GameObject* second = Create("Second", root->transform());
    AddRecorder(second, "s1");
    EXPECT_TRUE(g_calls.empty()) << "nothing runs while the hierarchy is inactive";

    // The walk goes depth first: both components of Root, then Child and its Grandchild, and only
    // then Second. Each component gets Awake and OnEnable together, so r1 is enabled before r2
    // awakes.
    root->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r1.Awake", "r1.OnEnable", "r2.Awake", "r2.OnEnable",
                                                 "c1.Awake", "c1.OnEnable", "g1.Awake", "g1.OnEnable",
                                                 "s1.Awake", "s1.OnEnable"}));
}

TEST_F(LifeCycleTest, ActivationFromInsideAnotherHandlerRunsAtOnce) {
    GameObject* level = Create("Level", nullptr, false);
    AddRecorder(level, "l1");
    AddRecorder(Create("Enemy", level->transform()), "e1");
    GameObject* manager = Create("Manager", nullptr, false);
    // Setting target after AddComponent works only because Manager is inactive; otherwise Awake
    // would already have run with a null target.
    manager->AddComponent<Activator>()->target = level;
    manager->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Activator.Awake", "l1.Awake", "l1.OnEnable", "e1.Awake",
                                                 "e1.OnEnable", "Activator.Awake.end"}));
}

TEST_F(LifeCycleTest, FirstFrameComesAfterEveryCreationAndBeforePhysicsAndUpdate) {
    GameObject* a = Create("A");
    AddRecorder(a, "a");
    AddRecorder(Create("B"), "b");
    // Separates what ran during creation from what Step runs.
    g_calls.push_back("--frame");
    // 1/50 s so that exactly one physics step of 0.02 s runs.
    host->SetFixedDelta(0.02);
    g_recordFixed = true;
    // Each phase finishes for all components before the next begins: both Starts, then both
    // FixedUpdates, both Updates and both LateUpdates.
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "--frame",
                                                 "a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                                                 "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifeCycleTest, ComponentCreatedDuringAFrameStartsNextFrame) {
    class Spawner : public Component {
    public:
        void Update() override {
            if (spawned) return;
            // Without this flag every later frame would add another Recorder.
            spawned = true;
            // Awake and OnEnable run inside this call and so come before "spawned", but Start and
            // the per-frame calls wait for the next frame.
            AddRecorder(gameObject(), "late");
            g_calls.push_back("spawned");
        }
        bool spawned = false;
    };
    Create("S")->AddComponent<Spawner>();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "spawned"}));
    g_calls.clear();
    Step();
    // An ASSERT, since the lines below index into the list and must not run if it is too short.
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0], "late.Start");
    EXPECT_EQ(g_calls[1], "late.Update");
}

TEST_F(LifeCycleTest, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
    GameObject* object = Create("O", nullptr, false);
    Recorder* r = AddRecorder(object, "r");
    // Disabled while the object is still inactive, so the activation awakes it but skips OnEnable.
    r->SetEnabled(false);
    object->SetActive(true);
    Step(2);
    // Two frames passed without Start or Update; both wait until the component is enabled.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake"}));
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifeCycleTest, DeactivationDisablesAndStopsPerFrameCalls) {
    GameObject* object = Create("O");
    AddRecorder(object, "r");
    Step();
    g_calls.clear();
    object->SetActive(false);
    // A full frame adds nothing after OnDisable.
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"}));
    g_calls.clear();
    object->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnEnable"})) << "Awake and Start run only once";
}

TEST_F(LifeCycleTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* hidden = Create("Hidden", nullptr, false);
    GameObject* object = Create("O");
    AddRecorder(object, "r");
    g_calls.clear();
    // The object itself was never switched off. Its state in the hierarchy follows the new parent,
    // and OnDisable runs within SetParent, without a Step.
    object->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(object->IsActiveInHierarchy());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(LifeCycleTest, ExceptionInAHandlerIsLoggedWithObjectAndComponentAndTheFrameGoesOn) {
    class Thrower : public Component {
    public:
        void Update() override { throw std::runtime_error("boom"); }
    };
    Create("Bad")->AddComponent<Thrower>();
    // Created after the throwing component, so its Update shows that the frame carried on past the
    // exception.
    AddRecorder(Create("Good"), "good");
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in Update of Thrower on 'Bad': boom"));
    // Searches for one entry, because the list also holds good's other callbacks.
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "good.Update"), g_calls.end());
}

TEST_F(LifeCycleTest, AModuleThatThrowsAnythingIsLoggedAndTheFrameGoesOn) {
    // An engine module (physics, animation, drawing) is a boundary like a handler, for any thrown type.
    class ThrowingModule : public WorldModule {
    public:
        void Animate(World&, float, float) override { throw 42; }
    };
    world->AddModule(std::make_unique<ThrowingModule>());
    AddRecorder(Create("After"), "after");
    EXPECT_NO_THROW(Step());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in animation of"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ThrowingModule: unknown exception"));
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "after.LateUpdate"), g_calls.end())
        << "the steps after the animators ran";
}

TEST_F(LifeCycleTest, AbsentReferenceDereferenceEndsOnlyThatHandler) {
    class UsesTarget : public Component {
    public:
        Ref<Transform> target;
        int reached = 0;
        void Update() override {
            // The Ref was never set. Dereferencing it ends this Update before the counter moves,
            // and the failure goes to the log instead of stopping Step.
            target->SetPosition(Vector3(1, 2, 3));
            ++reached;
        }
    };
    auto* user = Create("User")->AddComponent<UsesTarget>();
    Step();
    EXPECT_EQ(user->reached, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not set to an object"));
}

TEST_F(LifeCycleTest, PauseReachesActiveComponents) {
    class PauseListener : public Component {
    public:
        std::vector<bool> calls;
        void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    };
    auto* listener = Create("L")->AddComponent<PauseListener>();
    auto* hidden = Create("H", nullptr, false)->AddComponent<PauseListener>();
    // The handlers are called directly from SetPaused, so no Step is needed.
    world->SetPaused(true);
    world->SetPaused(false);
    EXPECT_EQ(listener->calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(hidden->calls.empty());
}

TEST_F(LifeCycleTest, OnlyOverridingComponentsJoinPerFrameLists) {
    class NoUpdate : public Component {};
    class WithUpdate : public Component {
    public:
        void Update() override {}
    };
    EXPECT_EQ(CallbackMaskOf<NoUpdate>(), 0);
    EXPECT_EQ(CallbackMaskOf<WithUpdate>(), ComponentCallback::Update);
    // Recorder also overrides Awake, Start and others, but the mask holds only the three callbacks
    // that run per frame.
    EXPECT_EQ(CallbackMaskOf<Recorder>(),
              ComponentCallback::Update | ComponentCallback::LateUpdate | ComponentCallback::FixedUpdate);
}

} // namespace

namespace {

// Looks for its children's components in Awake, as managers that gather their parts do.
class ChildCounter : public Component {
public:
    size_t seen = 0;
    // Runs before the children's own Awake, yet must find their components, which requires the
    // whole hierarchy to be marked active before the first handler is called.
    void Awake() override { seen = GetComponentsInChildren<Recorder>().size(); }
};

TEST_F(LifeCycleTest, ChildrenAreActiveInTheHierarchyWhenTheParentAwakes) {
    GameObject* root = Create("Root", nullptr, false);
    auto* counter = root->AddComponent<ChildCounter>();
    AddRecorder(Create("A", root->transform()), "a");
    AddRecorder(Create("B", Create("Mid", root->transform())->transform()), "b");
    // Inactive in its own right, so it stays out of the count. That leaves a and the more deeply
    // nested b, hence 2.
    AddRecorder(Create("Off", root->transform(), false), "off");
    root->SetActive(true);
    EXPECT_EQ(counter->seen, 2u);
}

TEST_F(LifeCycleTest, AHandlerThatDeactivatesALaterChildKeepsItAsleep) {
    class Hider : public Component {
    public:
        GameObject* target = nullptr;
        void Awake() override { target->SetActive(false); }
    };
    GameObject* root = Create("Root", nullptr, false);
    GameObject* later = Create("Later", root->transform());
    AddRecorder(later, "later");
    // Root is still inactive, so target is in place before Hider's Awake uses it.
    root->AddComponent<Hider>()->target = later;
    root->SetActive(true);
    // Root is handled before its child, so the activation must look at Later's state again when it
    // gets there instead of relying on what it was at the start.
    EXPECT_TRUE(g_calls.empty());
    // The skipped child has lost nothing: its first activation still runs Awake and then OnEnable.
    later->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"later.Awake", "later.OnEnable"}));
}

} // namespace
