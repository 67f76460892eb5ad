// The runner kit: the ground rays and what counts as ground, running under the game's run state,
// landing and falling, the states and their animations, and the contacts it republishes.

#include "RunnerFixture.h"

#include "framework/Player/ITriggeredByPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"

#include <optional>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Player;
using Tallowmere::Core::RunState;
using Tallowmere::Testing::RunnerFixture;

namespace {

class RunnerPlayerTest : public RunnerFixture {
protected:
    ~RunnerPlayerTest() override {
        PlayerMovement::OnTouchGround.Clear();
        PlayerMovement::OnLeaveGround.Clear();
        PlayerCollisions::OnPlayerTriggerEnter.Clear();
        PlayerCollisions::OnPlayerCollisionEnter.Clear();
    }
};

TEST_F(RunnerPlayerTest, RaysAreSpacedEvenlyAboutTheWantedGap) {
    struct Case {
        float length;
        int count;
        float spacing;
    };
    // The shrunk extent: a collider 1.03 long is 1.0 inside the skin, one 0.2 long is 0.17.
    for (const Case c : {Case{1.0f, 5, 0.25f}, Case{0.17f, 2, 0.17f}, Case{0.0f, 2, 0.0f},
                         Case{0.5f, 2, 0.5f}, Case{0.7f, 4, 0.7f / 3.0f}}) {
        const PlayerMovement::RayLayout layout = PlayerMovement::LayoutFor(c.length);
        EXPECT_EQ(layout.count, c.count) << c.length;
        EXPECT_NEAR(layout.spacing, c.spacing, 1e-5f) << c.length;
    }
}

TEST_F(RunnerPlayerTest, TheRaysLieAlongTheRunAndFollowTheBody) {
    // 0.5 wide, 1.03 long: the rays run along z, so the length decides (5 rays, 0.25 apart); the width
    // would have given 2.
    Manager(RunState::InRun);
    Ground();
    Runner();
    PhysicsSteps(1);
    EXPECT_EQ(movement->_verticalRayCount, 5);
    EXPECT_NEAR(movement->_verticalRaySpacing, 0.25f, 1e-4f);
    PhysicsSteps(100);
    ASSERT_GT(body->Position().z, 5.0f) << "it ran";
    // The origins are laid from where the body is now, not where it started.
    EXPECT_NEAR(movement->_raycastOrigin.z, body->Position().z - 0.5f, 0.2f);
    EXPECT_TRUE(movement->_isGrounded);

    // A short runner gets two rays (one runner at a time: the kit's components are single-instance).
    Object::DestroyImmediate(movement->gameObject());
    Runner({3.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.2f});
    PhysicsSteps(1);
    EXPECT_EQ(movement->_verticalRayCount, 2);
    EXPECT_NEAR(movement->_verticalRaySpacing, 0.17f, 1e-4f);
}

TEST_F(RunnerPlayerTest, OnlyWhatIsNotATriggerIsGround) {
    struct Case {
        const char* name;
        bool trigger;
        bool grounded;
    };
    for (const Case c : {Case{"a solid box", false, true}, Case{"a trigger only", true, false}}) {
        SCOPED_TRACE(c.name);
        Manager(RunState::InRun);
        Ground(0.0f, c.trigger, c.name);
        // Held just above the top, inside the rays' reach, so that only the rays decide.
        Runner({0.0f, 0.05f, 0.0f});
        body->SetUseGravity(false);
        PhysicsSteps(1);
        EXPECT_EQ(movement->_isGrounded, c.grounded);
        Object::DestroyImmediate(movement->gameObject());
        Object::DestroyImmediate(GameObject::Find(c.name));
    }
}

TEST_F(RunnerPlayerTest, ATriggerOverTheGroundDoesNotHideIt) {
    Manager(RunState::InRun);
    Ground();
    // A thin trigger (a coin's, a pad's) between the runner's feet and the ground.
    GameObject* slab = Create("Slab");
    slab->transform()->SetPosition({0.0f, 0.03f, 0.0f});
    auto* box = slab->AddComponent<BoxCollider>();
    box->SetSize({4.0f, 0.02f, 4.0f});
    box->SetIsTrigger(true);
    Runner({0.0f, 0.06f, 0.0f});
    body->SetUseGravity(false);
    PhysicsSteps(1);
    EXPECT_TRUE(movement->_isGrounded);
}

TEST_F(RunnerPlayerTest, RisingFastSkipsTheGroundCheck) {
    struct Case {
        float upwardSpeed;
        bool grounded;
    };
    // 6 x 0.02 = 0.12 is above 0.1: taking off; 4 x 0.02 = 0.08 is not.
    for (const Case c : {Case{6.0f, false}, Case{4.0f, true}}) {
        SCOPED_TRACE(c.upwardSpeed);
        Manager(RunState::InRun);
        Ground();
        Runner();
        PhysicsSteps(5);
        ASSERT_TRUE(movement->_isGrounded);
        int left = 0;
        PlayerMovement::OnLeaveGround.Add([&left] { ++left; }, movement);
        // The body is still on the ground when the step starts: the rays would touch it.
        body->SetVelocity({0.0f, c.upwardSpeed, body->Velocity().z});
        PhysicsSteps(1);
        EXPECT_EQ(movement->_isGrounded, c.grounded);
        EXPECT_EQ(left, c.grounded ? 0 : 1);
        PlayerMovement::OnLeaveGround.Clear();
        Object::DestroyImmediate(movement->gameObject());
        Object::DestroyImmediate(GameObject::Find("Ground"));
    }
}

TEST_F(RunnerPlayerTest, TheRunnerWaitsUntilTheRunStartsAndRunsOnWhileItEnds) {
    struct Case {
        const char* name;
        std::optional<RunState> state;
        bool runs;
    };
    // No game manager at all is no run: nothing is reached through it.
    for (const Case c :
         {Case{"no game manager", std::nullopt, false}, Case{"Initialized", RunState::Initialized, false},
          Case{"InRun", RunState::InRun, true}, Case{"RunEnding", RunState::RunEnding, true}}) {
        SCOPED_TRACE(c.name);
        GameObject* manager = c.state ? Manager(*c.state)->gameObject() : nullptr;
        Ground();
        Runner();
        PhysicsSteps(50);
        if (c.runs) {
            EXPECT_GT(body->Position().z, 1.0f);
        } else {
            EXPECT_NEAR(body->Position().z, 0.0f, 1e-4f);
            EXPECT_FALSE(movement->_isGrounded) << "not even the ground is looked for";
        }
        Object::DestroyImmediate(movement->gameObject());
        Object::DestroyImmediate(GameObject::Find("Ground"));
        if (manager) Object::DestroyImmediate(manager);
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(RunnerPlayerTest, ItSpeedsUpToTheRunSpeedAndNoFurther) {
    Manager(RunState::InRun);
    Ground();
    Runner();
    PhysicsSteps(400);
    // Below RunSpeed one more step of force (10 x 0.02 / 1 = 0.2) is added, never more; above it the
    // ground's friction slows the runner by about 0.1 a step.
    EXPECT_GE(body->Velocity().z, movement->RunSpeed - 0.2f);
    EXPECT_LE(body->Velocity().z, movement->RunSpeed + 0.2f);
}

TEST_F(RunnerPlayerTest, AnOverriddenRunnerIsLeftToWhoeverMovesIt) {
    Manager(RunState::InRun);
    Ground();
    Runner();
    movement->_isMovementOverriden = true;
    PhysicsSteps(50);
    EXPECT_NEAR(body->Position().z, 0.0f, 1e-4f);
}

TEST_F(RunnerPlayerTest, FallingLeavesTheGroundEveryStepAndLandingRunsOnce) {
    Manager(RunState::InRun);
    Ground();
    Runner({0.0f, 3.0f, 0.0f});
    int touched = 0;
    int left = 0;
    PlayerMovement::OnTouchGround.Add([&touched] { ++touched; }, movement);
    PlayerMovement::OnLeaveGround.Add([&left] { ++left; }, movement);
    PhysicsSteps(10);
    EXPECT_EQ(states->CurrentState(), States::FlyToFall);
    EXPECT_GE(left, 8) << "raised in every step of the fall";
    // A landing at 7 m/s sinks the body a few centimetres into the ground for some steps: the ground is
    // still found, so it lands once.
    PhysicsSteps(60);
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(states->CurrentState(), States::Run);
    EXPECT_TRUE(movement->_isGrounded);
}

TEST_F(RunnerPlayerTest, GainingSpeedOnlyWhileRunningAddsNoForceInTheAir) {
    Manager(RunState::InRun);
    Runner({0.0f, 50.0f, 0.0f});
    movement->gainSpeedOnlyWhileRunning = true;
    PhysicsSteps(20);
    EXPECT_FLOAT_EQ(body->Velocity().z, 0.0f);
    movement->gainSpeedOnlyWhileRunning = false;
    PhysicsSteps(20);
    EXPECT_GT(body->Velocity().z, 3.0f);
}

TEST_F(RunnerPlayerTest, AStateChangePlaysItsAnimationOnce) {
    GameObject* runner = Create("Runner", nullptr, false);
    auto* animator = runner->AddComponent<Animator>();
    animator->SetController(AnimatorControllerBuilder("Runner")
                                .Bool("verSpeed")
                                .Bool("horSpeed")
                                .Float("animSpeed", 1.0f)
                                .State("CharacterIdle")
                                .State("CharacterRun")
                                .State("CharacterFlyToFall")
                                .Build());
    auto* playerStates = runner->AddComponent<PlayerStates>();
    runner->AddComponent<PlayerAnimations>();
    runner->SetActive(true);
    playerStates->SetCurrentState(States::Run);
    Step(20);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("CharacterRun"));
    const float played = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    ASSERT_GT(played, 0.0f);
    // The same state again plays nothing: the animation is not started over.
    playerStates->SetCurrentState(States::Run);
    Step(1);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, played);
    playerStates->SetCurrentState(States::FlyToFall);
    Step(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("CharacterFlyToFall"));
}

TEST_F(RunnerPlayerTest, TheAnimatorHearsWhetherTheBodyMovesUpOrSideways) {
    Manager(RunState::InRun);
    GameObject* runner = Create("Runner", nullptr, false);
    runner->AddComponent<BoxCollider>();
    auto* rb = runner->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    auto* animator = runner->AddComponent<Animator>();
    animator->SetController(
        AnimatorControllerBuilder("Runner").Bool("verSpeed").Bool("horSpeed").State("CharacterIdle").Build());
    runner->AddComponent<PlayerMovement>()->_isMovementOverriden = true;
    runner->AddComponent<PlayerAnimations>();
    runner->SetActive(true);
    rb->SetVelocity({0.3f, 2.0f, 0.0f});
    PhysicsSteps(1);
    EXPECT_TRUE(animator->GetBool("verSpeed"));
    EXPECT_FALSE(animator->GetBool("horSpeed")) << "0.3 is within the tolerance of 0.4";
    rb->SetVelocity({-1.0f, 0.0f, 0.0f});
    PhysicsSteps(1);
    EXPECT_FALSE(animator->GetBool("verSpeed"));
    EXPECT_TRUE(animator->GetBool("horSpeed"));
}

class Pad final : public Component, public ITriggeredByPlayer {
public:
    void Interact() override { ++interactions; }
    int interactions = 0;
};

TEST_F(RunnerPlayerTest, TouchesAreRepublishedAndTriggersAskedToInteract) {
    Manager(RunState::InRun);
    Ground();
    GameObject* pad = Create("Pad");
    pad->transform()->SetPosition({0.0f, 0.5f, 4.0f});
    auto* padBox = pad->AddComponent<BoxCollider>();
    padBox->SetIsTrigger(true);
    auto* padReaction = pad->AddComponent<Pad>();
    GameObject* wall = Create("Wall");
    wall->transform()->SetPosition({0.0f, 1.0f, 9.0f});
    wall->AddComponent<BoxCollider>()->SetSize({4.0f, 2.0f, 0.5f});
    Runner();

    int interactionsSeen = -1;
    std::vector<std::string> entered;
    std::vector<std::string> hit;
    PlayerCollisions::OnPlayerTriggerEnter.Add(
        [&](Collider* other) {
            interactionsSeen = padReaction->interactions;
            entered.push_back(other->gameObject()->Name());
        },
        movement);
    PlayerCollisions::OnPlayerCollisionEnter.Add(
        [&](const Collision& collision) { hit.push_back(collision.gameObject()->Name()); }, movement);
    PhysicsSteps(250);
    EXPECT_EQ(padReaction->interactions, 1);
    EXPECT_EQ(interactionsSeen, 1) << "Interact comes before the event";
    EXPECT_EQ(entered, std::vector<std::string>{"Pad"});
    EXPECT_NE(std::find(hit.begin(), hit.end(), "Wall"), hit.end());
}

} // namespace

namespace {

TEST_F(RunnerPlayerTest, ARunnerReplacedInOneFrameHandsTheKitToTheNewOne) {
    // A level change removes the old level (destroyed at the end of the frame) and brings the new one to
    // life in the same frame: the new runner's components must become the single instances.
    Manager(RunState::InRun);
    Ground();
    PlayerMovement* old = Runner();
    Object::Destroy(old->gameObject());
    PlayerMovement* replacement = Runner({2.0f, 0.0f, 0.0f});
    EXPECT_EQ(PlayerMovement::I.Get(), replacement);
    EXPECT_EQ(PlayerStates::I.Get(), states);
    PhysicsSteps(50);
    EXPECT_FALSE(replacement->IsDestroyRequested());
    EXPECT_GT(body->Position().z, 1.0f) << "the new runner runs";
}

} // namespace
