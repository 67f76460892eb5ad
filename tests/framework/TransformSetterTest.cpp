/*
 * Follows a target transform from the setter to the components that use it. When the level is
 * initialized, the setter looks for the active object with its tag and raises a shared event; each
 * listener then passes the transform on to its users. The users here write to one list, which
 * shows who was called and in which order. ChangeTransform takes the same path with a given
 * transform and no tag lookup.
 */
#include "framework/Core/TransformSetter/TransformSetter.h"
#include "framework/Core/TransformSetter/ITransformUser.h"
#include "framework/Core/TransformSetter/TransformSetterListener.h"

#include "tests/support/WorldFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::WorldFixture;

namespace {

// Shared by all users so that the order of calls across components can be seen; the fixture clears
// it before each test.
std::vector<std::string> g_received;

class TargetUser final : public Component, public ITransformUser {
public:
    std::string label = "?";
    Transform* target = nullptr;
    void SetTransform(Transform* t) override {
        target = t;
        // Reads the name through the transform, so this user must not be handed null.
        g_received.push_back(label + ":" + t->gameObject()->Name());
    }
    Transform* GetTransform() override { return target; }
};

class NotAUser final : public Component {};

class TransformSetterTest : public WorldFixture {
protected:
    TransformSetterTest() {
        g_received.clear();
        setter = Create("TransformSetter")->AddComponent<TransformSetter>();
        // The tag is looked up when the level is initialized, so setting it after the component
        // was added is early enough.
        setter->TargetTag = "Player";
    }
    TargetUser* AddUser(GameObject* object, const std::string& label) {
        auto* user = object->AddComponent<TargetUser>();
        user->label = label;
        return user;
    }

    TransformSetter* setter = nullptr;
};

TEST_F(TransformSetterTest, LevelInitializedHandsTheTaggedObjectToEveryUserInOrder) {
    GameObject* camera = Create("Camera");
    AddUser(camera, "first");
    AddUser(camera, "second");
    camera->AddComponent<TransformSetterListener>();
    GameObject* player = Create("Hero");
    player->SetTag("Player");

    LevelBehaviour::TriggerLevelInitialized();
    EXPECT_EQ(g_received, (std::vector<std::string>{"first:Hero", "second:Hero"}));

    setter->ChangeTransform(camera->transform());
    // Both users are called again, and the last entry belongs to the second one.
    EXPECT_EQ(g_received.back(), "second:Camera");
}

TEST_F(TransformSetterTest, MissingTaggedObjectFailsBeforeAnyListenerIsCalled) {
    GameObject* camera = Create("Camera");
    AddUser(camera, "user");
    camera->AddComponent<TransformSetterListener>();
    // It carries the right tag but is inactive, so the search must pass over it. The exception
    // travels out through the trigger, and it is thrown before the event is raised, so the user
    // receives nothing.
    GameObject* inactive = Create("Hero", nullptr, false);
    inactive->SetTag("Player");
    try {
        LevelBehaviour::TriggerLevelInitialized();
        FAIL() << "expected an invalid argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Active object with tag: \"Player\" was not found in the current scene.");
    }
    EXPECT_TRUE(g_received.empty());
}

TEST_F(TransformSetterTest, OverrideListPicksUsersElsewhereAndLeavesOutOtherComponents) {
    GameObject* rig = Create("Rig");
    AddUser(rig, "own");
    TargetUser* remote = AddUser(Create("Remote"), "remote");
    // Kept inactive until the override list is filled, so that the listener sees the list when it
    // comes to life.
    GameObject* listenerObject = Create("Listener", nullptr, false);
    AddUser(listenerObject, "ignored");
    auto* listener = listenerObject->AddComponent<TransformSetterListener>();
    // A filled list replaces the search on the listener's own object, so "ignored" gets nothing.
    // The second entry does not implement ITransformUser and is left out, which leaves one user.
    listener->UsersOverride = {Ref<Component>(remote), Ref<Component>(rig->AddComponent<NotAUser>())};
    listenerObject->SetActive(true);
    ASSERT_EQ(listener->TransformUsers().size(), 1u);

    setter->ChangeTransform(rig->transform());
    EXPECT_EQ(g_received, (std::vector<std::string>{"remote:Rig"}));
}

TEST_F(TransformSetterTest, DestroyedListenerStopsListening) {
    GameObject* camera = Create("Camera");
    AddUser(camera, "user");
    camera->AddComponent<TransformSetterListener>();
    // The event is static and outlives the objects, so a listener has to take itself off when
    // destroyed, or the event would still call it.
    EXPECT_EQ(TransformSetter::OnTransformChanged.Count(), 1);
    Object::Destroy(camera);
    Step();
    EXPECT_EQ(TransformSetter::OnTransformChanged.Count(), 0);
    setter->ChangeTransform(setter->transform());
    EXPECT_TRUE(g_received.empty());
}

TEST_F(TransformSetterTest, DuplicateSetterStaysOffTheLevelBus) {
    TransformSetter* duplicate = Create("Second")->AddComponent<TransformSetter>();
    // No object has this tag, so a duplicate that heard the event would throw. No Step runs before
    // the trigger, so the duplicate has to be kept off the bus from the moment it is added.
    duplicate->TargetTag = "Nothing";
    Create("Hero")->SetTag("Player");
    EXPECT_NO_THROW(LevelBehaviour::TriggerLevelInitialized()) << "only the first setter looks for its tag";
    EXPECT_EQ(TransformSetter::I.Get(), setter);
}

} // namespace
