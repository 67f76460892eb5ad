// The hammer rig and the projectile enemy of docs/animation.md, played through.
#include "tests/engine/animation/AnimatorFixture.h"

#include "engine/animation/AnimationEventRegistry.h"
#include "engine/core/QuaternionMath.h"

using namespace Tallowmere::Engine;
using Tallowmere::Testing::AnimatorFixture;

namespace {

// IsTargeting and IsThrown carry the rig from Idle through WindUp to Throw, and IsCaught pulls it
// into Catch from wherever it is. The clips find their targets by path below the animated object,
// so a rig that plays this needs a child "Arm" with a child "Hand".
std::shared_ptr<AnimatorController> HammerRig() {
    using B = AnimationClipBuilder;
    // The wind-up ends at -70 degrees, where the swing begins, so the arm does not jump between
    // the two. Neither clip loops, so each holds its last key once it has run out.
    auto windUp =
        B("WindUp").TransformKeys("Arm", "localRotation", {{0.0f, {0, 0, 0}}, {0.25f, {-70, 0, 0}}}).Build();
    auto throwSwing = B("ThrowSwing")
                          .TransformKeys("Arm", "localRotation", {{0.0f, {-70, 0, 0}}, {0.2f, {40, 0, 0}}})
                          .Build();
    // The squash starts and ends at scale 1, so leaving the state at the end of the clip shows no
    // jump in size.
    auto catchClip =
        B("Catch")
            .TransformCurve("Arm/Hand", "localScale.y", B::Linear({{0, 1}, {0.1f, 0.8f}, {0.2f, 1}}))
            .Build();
    // If, Duration, ExitTime and CanTransitionToSelf qualify the transition named just before
    // them, so their place in the chain matters. Catch returns to Idle without a condition, by
    // exit time alone, and a catch during a catch does not restart it.
    return AnimatorControllerBuilder("HammerRig")
        .Trigger("IsTargeting")
        .Trigger("IsThrown")
        .Trigger("IsCaught")
        .State("Idle")
        .State("WindUp", windUp)
        .State("Throw", throwSwing)
        .State("Catch", catchClip)
        .Transition("Idle", "WindUp")
        .If("IsTargeting")
        .Duration(0.1f)
        .Transition("WindUp", "Throw")
        .If("IsThrown")
        .Duration(0.05f)
        .AnyState("Catch")
        .If("IsCaught")
        .Duration(0.05f)
        .CanTransitionToSelf(false)
        .Transition("Catch", "Idle")
        .ExitTime(1.0f)
        .Duration(0.1f)
        .Build();
}

class ProjectileEnemy : public Component {
public:
    // Counts the calls, so that a test can tell one event from none or from a repeated one.
    int thrown = 0;
    void ThrowProjectile() { ++thrown; }
};

// "Run" names both a bool and a state, and "Throw" both a trigger and a state. The conditions mean
// the parameter, the transition ends mean the state.
std::shared_ptr<AnimatorController> Enemy() {
    using B = AnimationClipBuilder;
    // Idle drives the same property as Run, so the blend between them has a height from both
    // sides.
    auto idle = B("Idle").TransformCurve("Body", "localPosition.y", Curve::Constant(0, 1, 0)).Loop().Build();
    auto run = B("Run")
                   .TransformCurve("Body", "localPosition.y", B::Linear({{0, 0}, {0.2f, 0.1f}, {0.4f, 0}}))
                   .Loop()
                   .Build();
    // The event sits at 0.4 s, the middle of the 0.8 s clip, where the body leans furthest. The
    // clip does not loop, so one play passes it once.
    auto throwClip =
        B("EnemyThrow")
            .TransformKeys("Body", "localRotation", {{0, {0, 0, 0}}, {0.4f, {20, 0, 0}}, {0.8f, {0, 0, 0}}})
            .EventAt(0.4f, "ThrowProjectile")
            .Build();
    // Throw always leaves for Idle, even if it was entered from Run. While the bool still holds,
    // Idle then passes straight on to Run.
    return AnimatorControllerBuilder("Enemy")
        .Bool("Run")
        .Trigger("Attack")
        .Trigger("Throw")
        .State("Idle", idle)
        .State("Run", run)
        .State("Throw", throwClip)
        .Transition("Idle", "Run")
        .If("Run")
        .Duration(0.2f)
        .Transition("Run", "Idle")
        .IfNot("Run")
        .Duration(0.2f)
        .AnyState("Throw")
        .If("Throw")
        .Duration(0.1f)
        .Transition("Throw", "Idle")
        .ExitTime(1.0f)
        .Duration(0.2f)
        .Build();
}

class ExampleRigsTest : public AnimatorFixture {};

TEST_F(ExampleRigsTest, HammerRigAimsThrowsAndCatches) {
    GameObject* rig = Create("HammerRig");
    Transform* arm = Create("Arm", rig->transform())->transform();
    Transform* hand = Create("Hand", arm)->transform();
    Animator* animator = AddAnimator(rig, HammerRig());
    // The names are hashed once and the triggers are then set by number. The enemy test below
    // passes the names themselves.
    static const uint32_t isTargeting = Animator::StringToHash("IsTargeting");
    static const uint32_t isThrown = Animator::StringToHash("IsThrown");
    static const uint32_t isCaught = Animator::StringToHash("IsCaught");

    Step();
    animator->SetTrigger(isTargeting);
    // Half a second covers the 0.1 s blend and the 0.25 s clip, so the arm rests on the last key
    // at -70 degrees.
    StepSeconds(0.5);
    EXPECT_TRUE(IsPlaying(animator, "WindUp"));
    EXPECT_NEAR(Quat::Angle(arm->LocalRotation(), Quat::Euler(-70, 0, 0)), 0.0f, 0.01f);

    animator->SetTrigger(isThrown);
    // The 0.05 s blend and the 0.2 s swing are both over by now, which leaves the arm at 40
    // degrees.
    StepSeconds(0.5);
    EXPECT_TRUE(IsPlaying(animator, "Throw"));
    EXPECT_NEAR(Quat::Angle(arm->LocalRotation(), Quat::Euler(40, 0, 0)), 0.0f, 0.01f);

    animator->SetTrigger(isCaught);
    // A single step only begins the 0.05 s blend, so Catch is still the next state here and not
    // yet the current one.
    Step();
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("Catch"));
    // This lands past the blend and near the bottom of the squash. At 0.12 s the curve gives 0.84,
    // well under the 0.95 asked for.
    StepSeconds(0.12);
    EXPECT_LT(hand->LocalScale().y, 0.95f);
    // Catch ends at 0.2 s and its blend to Idle takes 0.1 s more, so about 0.42 s after the
    // trigger the rig is idle again.
    StepSeconds(0.3);
    EXPECT_TRUE(IsPlaying(animator, "Idle"));
    // Taking the transition used the trigger up. Were it still set, the rig would be pulled into
    // Catch again.
    EXPECT_FALSE(animator->GetBool(isCaught));
}

TEST_F(ExampleRigsTest, ProjectileEnemyRunsAndThrowsThroughItsAnimationEvent) {
    // The clip holds only the name of the event. This ties the name to a member function and has
    // to happen before the clip reaches the event.
    AnimationEventRegistry::Register<ProjectileEnemy>("ThrowProjectile", &ProjectileEnemy::ThrowProjectile);
    GameObject* object = Create("ProjectileEnemy");
    Create("Body", object->transform());
    auto* enemy = object->AddComponent<ProjectileEnemy>();
    Animator* animator = AddAnimator(object, Enemy());

    animator->SetBool("Run", true);
    StepSeconds(0.5);
    EXPECT_TRUE(IsPlaying(animator, "Run"));

    animator->SetTrigger("Throw");
    // The event comes at 0.4 s, the clip ends at 0.8 s and the blend to Idle is done at about 1.0
    // s, so the one throw is over.
    StepSeconds(1.2);
    EXPECT_EQ(enemy->thrown, 1);
    // Back to idle at the end of the throw, and on to running since "Run" still holds.
    StepSeconds(0.5);
    EXPECT_TRUE(IsPlaying(animator, "Run"));
    // The count is checked again because the way out of the throw must not fire the event a second
    // time.
    EXPECT_EQ(enemy->thrown, 1);
}

} // namespace
