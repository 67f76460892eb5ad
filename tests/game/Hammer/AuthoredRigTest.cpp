// The hammer rig and a level as content authors write them (tests/game/data/hammer): the rig's animator
// controller and clips as the engine's data assets, hammers with bodies, trails and impact particles, a
// player with two rig instances (one overridden), played through the level cycle.

#include "tests/game/GameFlowFixture.h"

#include "game/Game/Economy/UpgradeLoader.h"
#include "game/Game/Flow/Level.h"
#include "game/Game/Hammer/Hammer.h"
#include "game/Game/Hammer/HammerThrower.h"
#include "game/Game/Hammer/Player.h"

#include "framework/Core/InputManager.h"
#include "framework/Core/LevelManager.h"

#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UIFactory.h"

#include <cstdlib>
#include <filesystem>

using namespace Tallowmere;
using namespace Tallowmere::Engine;

namespace {

// Reads the hammer content from disk, runs the content check over it, and then plays one authored
// level from aiming to catching. The fixture makes the disk files the main library before any
// scene exists, because the scene names its level only by path. The play test follows one hammer
// through a throw and compares animator state, arm angle, trail and parent object at each stage,
// so its steps build on each other and cannot be reordered.
std::filesystem::path DataRoot() {
    const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
    // Without the variable the path is relative to the working directory, so the tests must then
    // be run from the source root.
    return std::filesystem::path(source ? source : ".") / "tests/game/data/hammer";
}

class AuthoredRigTest : public Tallowmere::Testing::GameFlowFixture {
protected:
    AuthoredRigTest() {
        // The engine's types the rig is made of: bodies and colliders, the animator with its controller and
        // clips, trails.
        RegisterPhysicsTypes(TypeRegistry::Global());
        RegisterAnimationTypes(TypeRegistry::Global());
        RegisterRenderTypes(TypeRegistry::Global());
        disk = std::make_shared<DiskContentFiles>(DataRoot());
        ContentLibrary::SetMain(std::make_shared<ContentLibrary>(disk));
    }

    // The main scene in code: input, the UI event system, the camera, the level list of the one authored
    // level, the game manager and the upgrade loader.
    void CreateMainScene() {
        Create("Input")->AddComponent<Core::InputManager>();
        UIFactory::CreateEventSystem();
        GameObject* eye = Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.0f, 1.5f, -10.0f});
        eye->AddComponent<Camera>();
        auto* levels = Create("Levels")->AddComponent<Core::LevelManager>();
        // One group with one level, held as a path. The arena object exists only once the game has
        // started, which is why the tests step before asking for the current level.
        levels->LevelGroups.emplace_back().Levels = {TemplateRef<Core::LevelBase>("levels/arena.json")};
        auto* game = Create("Game")->AddComponent<Game::GameManager>();
        game->FadeInTime = game->FadeOutTime = 0.0f;
        Create("Upgrades")->AddComponent<Game::UpgradeLoader>();
    }

    std::shared_ptr<DiskContentFiles> disk;
};

TEST_F(AuthoredRigTest, TheHammerContentPassesTheContentCheck) {
    // Comes first so that a wrong directory is reported with its path and is not mistaken for a
    // result about the content.
    ASSERT_TRUE(disk->RootExists()) << DataRoot();
    ContentCheckReport report = CheckContent(disk, TypeRegistry::Global());
    std::string problems;
    for (const ContentIssue& issue : report.issues)
        problems += issue.ToString() + "\n";
    EXPECT_FALSE(report.HasProblems()) << problems;
}

TEST_F(AuthoredRigTest, TheAuthoredRigAimsThrowsHitsAndCatchesThroughItsClips) {
    CreateMainScene();
    Step();
    GameObject* arena = Core::LevelManager::I->CurrentLevel();
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(arena->GetComponent<Game::Level>(), nullptr);
    auto* player = arena->GetComponentInChildren<Game::Player>();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->hammerThrowers.size(), 2u);
    Game::HammerThrower* right = player->hammerThrowers[1];
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->gameObject()->Name(), "Right");
    EXPECT_FLOAT_EQ(right->_throwSpeed, 30.0f) << "the instance's override";
    // The other instance keeps 20, so the override of 30 stays with the right thrower and does not
    // reach the rig they share.
    EXPECT_FLOAT_EQ(player->hammerThrowers[0]->_throwSpeed, 20.0f);
    ASSERT_NE(right->HammerScript(), nullptr) << "chosen by the selector when the level was initialized";
    auto* animator = right->gameObject()->GetComponent<Animator>();
    ASSERT_TRUE(animator->HasController()) << "the controller asset reached the animator";
    Transform* arm = right->transform()->Find("Arm");
    ASSERT_NE(arm, nullptr);

    StartRun();
    Step();
    Game::Hammer* hammer = right->HammerScript();
    auto* trail = hammer->GetComponent<TrailRenderer>();
    // The trail has to be off before the throw, or the later check that it emits would prove
    // nothing.
    EXPECT_FALSE(trail->emitting);
    // Holding the finger winds up and lifting it throws. The 20 frames after each give the clip
    // time to bring the arm to its final pose.
    world->GetInput().PushFingerDown(0, {270.0f, 480.0f});
    Step(20);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("WindUp"));
    // 290 is the same angle as 290 - 360 = -70 degrees; the swing then ends at 40.
    EXPECT_NEAR(arm->LocalEulerAngles().x, 290.0f, 0.5f) << "the authored wind-up";
    world->GetInput().PushFingerUp(0, {270.0f, 480.0f});
    Step(20);
    EXPECT_TRUE(right->HasThrown());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Throw"));
    EXPECT_NEAR(arm->LocalEulerAngles().x, 40.0f, 0.5f) << "the authored swing";
    EXPECT_TRUE(trail->emitting);
    // In flight the hammer hangs under the level and not under the hand, so the moving arm does
    // not carry it along.
    EXPECT_EQ(hammer->transform()->Parent(), arena->transform());

    // The wall of the level is hit: its tag's particle, no explosion.
    auto spawned = [&](const char* name) {
        // Counts direct children of the arena by name, each match adding one, so effects must be
        // spawned right under the level's root to be seen.
        int n = 0;
        for (Transform* child : arena->transform()->Children())
            n += child->gameObject()->Name() == name;
        return n;
    };
    // Stops as soon as a Spark exists, so the two zero counts below are taken at the moment of
    // impact. Finding the Spark also shows that the counting works.
    ASSERT_TRUE(host->RunUntil([&] { return spawned("Spark") > 0; }, 120));
    EXPECT_EQ(spawned("Dust"), 0);
    EXPECT_EQ(spawned("Boom"), 0);

    ASSERT_TRUE(host->RunUntil([&] { return !right->HasThrown(); }, 300));
    // HasThrown() turns false before the animator is checked; two more frames let it enter the
    // catch state.
    Step(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Catch"));
    EXPECT_FALSE(trail->emitting);
    EXPECT_EQ(hammer->transform()->Parent()->gameObject()->Name(), "Hand");
    // No input is given here: the catch has to lead back to Idle by itself.
    Step(30);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

} // namespace
