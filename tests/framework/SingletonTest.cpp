/*
 * Checks how singletons claim their shared instance, give it up and deal with duplicates. The
 * instance is set as soon as the component is added, whereas a duplicate is removed only during
 * the next frame, so the tests look both before and after a Step. The level variant also registers
 * for level events, which a duplicate must not receive even in that short time.
 */
#include "framework/Core/Singleton.h"
#include "framework/Core/LevelBase.h"
#include "framework/Core/LevelSingleton.h"
#include "framework/Core/PersistentSingleton.h"

#include "tests/support/WorldFixture.h"

#include <algorithm>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::WorldFixture;

namespace {

// Each class passes itself as the template argument and so gets an instance pointer of its own;
// the managers here do not compete with each other.
class Manager final : public Singleton<Manager> {};
class KeptManager final : public PersistentSingleton<KeptManager> {};
class LevelManagerLike final : public LevelSingleton<LevelManagerLike> {
public:
    int initialized = 0;
    void OnLevelInitialized() override { ++initialized; }
};
class TestLevel final : public LevelBase {};

using SingletonTest = WorldFixture;

TEST_F(SingletonTest, DuplicateLosesOnlyItsComponentWhileTheFirstLives) {
    Manager* first = Create("First")->AddComponent<Manager>();
    EXPECT_EQ(Manager::I.Get(), first);

    GameObject* second = Create("Second");
    Manager* duplicate = second->AddComponent<Manager>();
    EXPECT_EQ(Manager::I.Get(), first) << "a later duplicate never replaces a live instance";
    // The raw pointer must not be used after the Step, so the weak reference is what tells that
    // the component is gone.
    Ref<Manager> duplicateRef(duplicate);
    Step();
    EXPECT_FALSE(duplicateRef);
    Ref<GameObject> secondRef(second);
    EXPECT_TRUE(secondRef) << "the duplicate's object stays";
    EXPECT_EQ(second->GetComponent<Manager>(), nullptr);
    EXPECT_EQ(Manager::I.Get(), first);
}

TEST_F(SingletonTest, InstanceCreatedAfterTheFirstWasDestroyedTakesItsPlace) {
    GameObject* firstObject = Create("First");
    firstObject->AddComponent<Manager>();
    Object::Destroy(firstObject);
    Step();
    EXPECT_FALSE(Manager::I) << "I reads absent once its object is gone";

    Manager* next = Create("Next")->AddComponent<Manager>();
    EXPECT_EQ(Manager::I.Get(), next);
}

TEST_F(SingletonTest, PersistentSingletonSurvivesSceneChanges) {
    GameObject* object = Create("Keeper");
    KeptManager* kept = object->AddComponent<KeptManager>();
    EXPECT_TRUE(object->SurvivesSceneChanges());
    world->UnloadScene();
    Step();
    EXPECT_EQ(KeptManager::I.Get(), kept);
}

TEST_F(SingletonTest, DuplicateLevelSingletonNeverJoinsTheLevelBus) {
    LevelManagerLike* first = Create("First")->AddComponent<LevelManagerLike>();
    LevelManagerLike* duplicate = Create("Second")->AddComponent<LevelManagerLike>();
    // A reference and not a copy, so the size read at the end reflects the removal in between.
    const auto& registry = LevelBehaviour::_levelObjects;
    EXPECT_EQ(std::count(registry.begin(), registry.end(), first), 1);
    EXPECT_EQ(std::count(registry.begin(), registry.end(), duplicate), 0);
    EXPECT_EQ(LevelManagerLike::I.Get(), first);

    LevelBehaviour::TriggerLevelInitialized();
    EXPECT_EQ(first->initialized, 1);
    // Read before the Step, while the duplicate still exists. It has not been destroyed yet at the
    // trigger, so only its absence from the registry keeps the event from it.
    EXPECT_EQ(duplicate->initialized, 0);
    Step();
    EXPECT_EQ(registry.size(), 1u) << "destroying the duplicate removes nothing else";
}

TEST_F(SingletonTest, EveryLevelIsValid) {
    // TestLevel overrides nothing, so this is the base class's own answer.
    EXPECT_TRUE(Create("Level")->AddComponent<TestLevel>()->Validate());
}

} // namespace
