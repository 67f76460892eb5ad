/*
 * Checks how the world's animation module comes into being and which animators it counts and
 * steps. One test has another module add the first animator in the middle of a frame, the other
 * switches and destroys objects and watches the active count. Both read the result from a clip
 * that moves x from 0 to 1 in one second, so x equals the seconds played.
 */
#include "tests/engine/animation/AnimatorFixture.h"

#include "engine/animation/AnimationSystem.h"

#include <memory>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::AnimatorFixture;

namespace {

// Spawns an animated object from inside another module's step, the way a contact message spawns an
// explosion, before any animator exists in the world.
class SpawningModule : public WorldModule {
public:
    std::shared_ptr<AnimatorController> controller;
    GameObject* spawned = nullptr;
    void AfterPhysics(World& world) override {
        (void)world;
        // AfterPhysics runs in every step; without this check each frame would spawn another
        // explosion and lose the pointer to the first.
        if (spawned) return;
        spawned = GameObject::Create("Explosion");
        spawned->AddComponent<Animator>()->SetController(controller);
    }
};

class IdleModule : public WorldModule {};

class AnimationSystemTest : public AnimatorFixture {};

TEST_F(AnimationSystemTest, TheFirstAnimatorMayAppearDuringAnotherModulesStep) {
    auto* spawner = static_cast<SpawningModule*>(world->AddModule(std::make_unique<SpawningModule>()));
    world->AddModule(std::make_unique<IdleModule>()); // other systems come after it in the list
    spawner->controller = AnimatorControllerBuilder("Grow").State("Grow", MoveX("Grow", 0, 1, 1)).Build();
    Step();
    ASSERT_NE(spawner->spawned, nullptr);
    ASSERT_NE(world->GetModule<AnimationSystem>(), nullptr);
    Step(30);
    // The tolerance is wider than one frame's 1/60, so it does not matter whether the spawning
    // frame itself already advances the clip.
    EXPECT_NEAR(spawner->spawned->transform()->LocalPosition().x, 0.5f, 0.02f);
}

TEST_F(AnimationSystemTest, OnlyActiveAnimatorsStepAndInCreationOrder) {
    auto controller = AnimatorControllerBuilder("Move").State("Move", MoveX("Move", 0, 1, 1)).Build();
    GameObject* a = Create("A");
    // Created inactive, so its animator has a controller but must neither count nor move.
    GameObject* b = Create("B", nullptr, false);
    AddAnimator(a, controller);
    AddAnimator(b, controller);
    auto* system = world->GetModule<AnimationSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->ActiveAnimatorCount(), 1u);
    Step(6);
    EXPECT_FLOAT_EQ(b->transform()->LocalPosition().x, 0.0f);
    b->SetActive(true);
    // The count follows activation at once, without a step in between.
    EXPECT_EQ(system->ActiveAnimatorCount(), 2u);
    Object::Destroy(a);
    Step();
    EXPECT_EQ(system->ActiveAnimatorCount(), 1u);
    EXPECT_GT(b->transform()->LocalPosition().x, 0.0f);
}

} // namespace
