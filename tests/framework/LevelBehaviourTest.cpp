/*
 * Checks how LevelBehaviour delivers level events to the components in its static registry, above
 * all when a handler changes that registry in the middle of a pass. Listeners append "label.event"
 * strings to one shared list, and the tests compare it with the expected order after calling the
 * static Trigger functions. A component registers when its object is active and leaves on
 * destruction, so the order of activation decides the order of delivery. Labels and optional
 * actions must be set before the trigger, because the handlers run inside that call.
 */
#include "framework/Core/LevelBehaviour.h"

#include "tests/support/WorldFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using Tallowmere::Core::LevelBehaviour;
using Tallowmere::Testing::WorldFixture;

namespace {

// Kept outside the listeners so that entries outlive a component that is destroyed during a pass.
std::vector<std::string> g_events;

// Records every level event it receives; optional actions run inside the level-initialized handler.
class Listener : public LevelBehaviour {
public:
    std::string label = "?";
    // Null switches an action off; a test sets the target it wants after AddListener and before
    // the trigger.
    GameObject* activateOnInitialized = nullptr;
    GameObject* discardOnInitialized = nullptr;
    GameObject* destroyNowOnInitialized = nullptr;
    bool throwOnInitialized = false;

    // The event is recorded before any action, so it is in the list even when the handler throws,
    // and it stands ahead of events from objects activated here.
    void OnLevelInitialized() override {
        g_events.push_back(label + ".initialized");
        if (activateOnInitialized) activateOnInitialized->SetActive(true);
        if (discardOnInitialized) {
            // The object is inactive at once but exists until the end of the frame, so its
            // components are still registered for the rest of the pass.
            discardOnInitialized->SetActive(false);
            Object::Destroy(discardOnInitialized);
        }
        // The target is gone when this call returns, while the pass is still running. It must not
        // be this listener's own object, since the next line reads a member.
        if (destroyNowOnInitialized) Object::DestroyImmediate(destroyNowOnInitialized);
        if (throwOnInitialized) throw std::runtime_error("handler failed");
    }
    void OnLevelStarted() override { g_events.push_back(label + ".started"); }
    void OnBeforeLevelFinished() override { g_events.push_back(label + ".beforeFinished"); }
    void OnLevelFinished(bool success) override {
        g_events.push_back(label + (success ? ".finished(won)" : ".finished(lost)"));
    }
    void OnLevelClosed() override { g_events.push_back(label + ".closed"); }
};

class LevelBehaviourTest : public WorldFixture {
protected:
    // The list is shared by the tests in this process, so events of an earlier test are dropped
    // here.
    LevelBehaviourTest() { g_events.clear(); }

    Listener* AddListener(GameObject* object, const std::string& label) {
        auto* listener = object->AddComponent<Listener>();
        listener->label = label;
        return listener;
    }
    // Compares addresses without following them, so a null entry is simply no match.
    static bool IsRegistered(const LevelBehaviour* b) {
        for (const LevelBehaviour* entry : LevelBehaviour::_levelObjects)
            if (entry == b) return true;
        return false;
    }
};

TEST_F(LevelBehaviourTest, RaisingWithAnEmptyRegistryDoesNothing) {
    // The registry is static and outlives a world; with leftovers in it the checks below would
    // mean nothing.
    ASSERT_TRUE(LevelBehaviour::_levelObjects.empty()) << "the previous world left components registered";
    LevelBehaviour::TriggerLevelInitialized();
    LevelBehaviour::TriggerLevelFinished(true);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(LevelBehaviourTest, EveryEventReachesEveryComponentInRegistrationOrder) {
    GameObject* managers = Create("Managers");
    AddListener(managers, "a");
    AddListener(Create("Other"), "b");
    // Created inactive: it registers only when activated, after b.
    GameObject* level = Create("Level", nullptr, false);
    AddListener(level, "c");
    level->SetActive(true);

    // A pass reaches all three components before the next event begins, so the list is grouped by
    // event and not by component.
    LevelBehaviour::TriggerLevelInitialized();
    LevelBehaviour::TriggerLevelStarted();
    LevelBehaviour::TriggerBeforeLevelFinished();
    LevelBehaviour::TriggerLevelFinished(false);
    LevelBehaviour::TriggerLevelClosed();
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"a.initialized", "b.initialized", "c.initialized", "a.started",
                                        "b.started", "c.started", "a.beforeFinished", "b.beforeFinished",
                                        "c.beforeFinished", "a.finished(lost)", "b.finished(lost)",
                                        "c.finished(lost)", "a.closed", "b.closed", "c.closed"}));
}

TEST_F(LevelBehaviourTest, ComponentActivatedDuringAPassReceivesThatSameEventLast) {
    Listener* manager = AddListener(Create("GameManager"), "manager");
    AddListener(Create("UI"), "ui");
    GameObject* level = Create("Level", nullptr, false);
    AddListener(level, "enemy");
    // The enemy is not registered when the pass begins. The manager's handler activates the level,
    // which puts the enemy behind "ui", and the running pass still has to get there.
    manager->activateOnInitialized = level;

    LevelBehaviour::TriggerLevelInitialized();
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"manager.initialized", "ui.initialized", "enemy.initialized"}));
}

TEST_F(LevelBehaviourTest, LevelDiscardedDuringAPassStillHearsItAndLeavesAtTheEndOfTheFrame) {
    Listener* manager = AddListener(Create("GameManager"), "manager");
    GameObject* oldLevel = Create("OldLevel");
    Listener* enemy = AddListener(oldLevel, "enemy");
    manager->discardOnInitialized = oldLevel;

    // The manager registered first, so the old level is already inactive and marked for
    // destruction when the enemy's turn comes.
    LevelBehaviour::TriggerLevelInitialized();
    EXPECT_EQ(g_events, (std::vector<std::string>{"manager.initialized", "enemy.initialized"}));
    EXPECT_TRUE(IsRegistered(enemy)) << "destruction waits for the end of the frame";
    Step();
    EXPECT_EQ(LevelBehaviour::_levelObjects.size(), 1u);
    EXPECT_EQ(LevelBehaviour::_levelObjects[0], manager);
}

TEST_F(LevelBehaviourTest, ComponentDestroyedAtOnceInsideAPassNeitherSkipsTheNextNorIsCalled) {
    Listener* manager = AddListener(Create("GameManager"), "manager");
    GameObject* doomed = Create("Doomed");
    AddListener(doomed, "doomed");
    AddListener(Create("After"), "after");
    // The doomed entry lies between the other two. Erasing it during the pass would move "after"
    // into its place and the loop would step over it, so the entry is cleared and removed later.
    manager->destroyNowOnInitialized = doomed;

    LevelBehaviour::TriggerLevelInitialized();
    EXPECT_EQ(g_events, (std::vector<std::string>{"manager.initialized", "after.initialized"}));
    ASSERT_EQ(LevelBehaviour::_levelObjects.size(), 2u) << "the cleared entry is dropped after the pass";
    for (LevelBehaviour* entry : LevelBehaviour::_levelObjects)
        EXPECT_NE(entry, nullptr);
}

TEST_F(LevelBehaviourTest, ThrowingHandlerEndsThePassAndTheNextPassStartsClean) {
    Listener* first = AddListener(Create("First"), "first");
    AddListener(Create("Second"), "second");
    first->throwOnInitialized = true;

    EXPECT_THROW(LevelBehaviour::TriggerLevelInitialized(), std::runtime_error);
    EXPECT_EQ(g_events, (std::vector<std::string>{"first.initialized"}));
    // The flag has to drop when an exception leaves the trigger too, not only on a normal return.
    EXPECT_FALSE(LevelBehaviour::IsRaising());

    g_events.clear();
    // The throw belongs to the initialized handler alone, so both components answer this event.
    LevelBehaviour::TriggerLevelStarted();
    EXPECT_EQ(g_events, (std::vector<std::string>{"first.started", "second.started"}));
}

TEST_F(LevelBehaviourTest, DestroyedComponentLeavesTheRegistry) {
    GameObject* object = Create("Object");
    Listener* a = AddListener(object, "a");
    Listener* b = AddListener(Create("B"), "b");
    EXPECT_TRUE(IsRegistered(a));
    // Only the component is destroyed and its object lives on, so leaving the registry must not
    // depend on the object going away.
    Object::Destroy(a);
    Step();
    ASSERT_EQ(LevelBehaviour::_levelObjects.size(), 1u);
    EXPECT_EQ(LevelBehaviour::_levelObjects[0], b);
}

} // namespace
