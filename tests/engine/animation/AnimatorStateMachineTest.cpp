/*
 * Checks how an animator moves between states: triggers, bools, number conditions, exit times,
 * transitions from any state and direct Play calls. Each test builds a controller, sets parameters
 * and steps the world; the step tests the transitions, advances time and writes the pose. Builder
 * calls such as If or ExitTime apply to the transition opened last, and Speed to the state added
 * last. A transition without a duration switches within one step, so the new state can be checked
 * right after it.
 */
#include "tests/engine/animation/AnimatorFixture.h"

#include "engine/core/Time.h"

#include <functional>
#include <string>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::AnimatorFixture;

namespace {

class AnimatorStateMachineTest : public AnimatorFixture {};

TEST_F(AnimatorStateMachineTest, TriggerFiresOneTransitionAndStaysSetUntilConsumed) {
    auto controller = AnimatorControllerBuilder("Chain")
                          .Trigger("Go")
                          .Trigger("Later")
                          .State("A")
                          .State("B")
                          .State("C")
                          .Transition("A", "B")
                          .If("Go")
                          .Transition("B", "C")
                          .If("Go")
                          .Transition("C", "A")
                          .If("Later")
                          .Build();
    // A is declared first and so is the default state. None of the states has a clip, and the
    // transitions work all the same.
    Animator* animator = AddAnimator(Create("Rig"), controller);
    Step();
    EXPECT_TRUE(IsPlaying(animator, "A"));

    // No transition out of A tests "Later": it waits, set, for one that does.
    animator->SetTrigger("Later");
    Step(10);
    EXPECT_TRUE(IsPlaying(animator, "A"));
    EXPECT_TRUE(animator->GetBool("Later"));

    // One trigger takes one transition: B's own "Go" transition does not fire from the same trigger.
    animator->SetTrigger("Go");
    Step();
    EXPECT_TRUE(IsPlaying(animator, "B"));
    EXPECT_FALSE(animator->GetBool("Go"));
    Step(10);
    EXPECT_TRUE(IsPlaying(animator, "B"));

    // "Go" leads from B to C. "Later" has been set all along, but a step takes only one
    // transition, so C is still seen here and its way back to A waits for the next step, which
    // then clears the trigger.
    animator->SetTrigger("Go");
    Step();
    EXPECT_TRUE(IsPlaying(animator, "C"));
    Step();
    EXPECT_TRUE(IsPlaying(animator, "A"));
    EXPECT_FALSE(animator->GetBool("Later"));

    // ResetTrigger takes a trigger back before anything consumes it.
    animator->SetTrigger("Go");
    // Without the reset, the next step would go from A to B.
    animator->ResetTrigger("Go");
    Step();
    EXPECT_TRUE(IsPlaying(animator, "A"));
}

TEST_F(AnimatorStateMachineTest, BoolHoldsItsStateWhileItStaysTrue) {
    auto controller = AnimatorControllerBuilder("Enemy")
                          .Bool("Run")
                          .State("Idle", MoveX("Idle", 0, 0, 1, true))
                          .State("Run", MoveX("Run", 0, 1, 0.5f, true))
                          .Transition("Idle", "Run")
                          .If("Run")
                          .Transition("Run", "Idle")
                          .IfNot("Run")
                          .Build();
    Animator* animator = AddAnimator(Create("Enemy"), controller);
    Step();
    animator->SetBool("Run", true);
    Step();
    EXPECT_TRUE(IsPlaying(animator, "Run"));
    Step(120); // many loops of the run clip
    EXPECT_TRUE(IsPlaying(animator, "Run"));
    EXPECT_TRUE(animator->GetBool("Run"));
    // 120 frames are 2 s, or four loops of the 0.5 s clip. The value counts whole loops and does
    // not wrap at 1. One extra frame would add 1/30, far above the tolerance, so the step that
    // entered Run added no time.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 4.0f, 1e-3f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().loop);

    animator->SetBool("Run", false);
    Step();
    EXPECT_TRUE(IsPlaying(animator, "Idle"));
}

TEST_F(AnimatorStateMachineTest, NumberConditionsCompareWithTheirThreshold) {
    struct Case {
        const char* label;
        std::function<void(AnimatorControllerBuilder&)> condition;
        std::function<void(Animator*)> set;
        bool leaves;
    };
    // Greater and Less are strict: a value equal to the threshold meets neither. In the last case
    // Speed passes, but Combo is left at its default, which is not 1, so the transition must not
    // be taken.
    const Case cases[] = {
        {"float above", [](auto& b) { b.Greater("Speed", 0.5f); },
         [](Animator* a) { a->SetFloat("Speed", 0.6f); }, true},
        {"float at threshold is not above", [](auto& b) { b.Greater("Speed", 0.5f); },
         [](Animator* a) { a->SetFloat("Speed", 0.5f); }, false},
        {"float below", [](auto& b) { b.Less("Speed", 0.5f); },
         [](Animator* a) { a->SetFloat("Speed", 0.4f); }, true},
        {"float at threshold is not below", [](auto& b) { b.Less("Speed", 0.5f); },
         [](Animator* a) { a->SetFloat("Speed", 0.5f); }, false},
        {"int above", [](auto& b) { b.Greater("Combo", 2); }, [](Animator* a) { a->SetInteger("Combo", 3); },
         true},
        {"int not above", [](auto& b) { b.Greater("Combo", 2); },
         [](Animator* a) { a->SetInteger("Combo", 2); }, false},
        {"int equals", [](auto& b) { b.Equals("Combo", 2); }, [](Animator* a) { a->SetInteger("Combo", 2); },
         true},
        {"int differs", [](auto& b) { b.Equals("Combo", 2); }, [](Animator* a) { a->SetInteger("Combo", 3); },
         false},
        {"int not equal", [](auto& b) { b.NotEqual("Combo", 2); },
         [](Animator* a) { a->SetInteger("Combo", 3); }, true},
        {"bool if not", [](auto& b) { b.IfNot("Grounded"); },
         [](Animator* a) { a->SetBool("Grounded", false); }, true},
        {"bool if not, but set", [](auto& b) { b.IfNot("Grounded"); },
         [](Animator* a) { a->SetBool("Grounded", true); }, false},
        {"all conditions must hold", [](auto& b) { b.Greater("Speed", 0.5f).Equals("Combo", 1); },
         [](Animator* a) { a->SetFloat("Speed", 1.0f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AnimatorControllerBuilder builder("Conditions");
        // Grounded starts true, so that the IfNot cases leave A only through the value they set.
        // The transition stays open for the condition added next.
        builder.Float("Speed").Int("Combo").Bool("Grounded", true).State("A").State("B").Transition("A", "B");
        c.condition(builder);
        Animator* animator = AddAnimator(Create("Object"), builder.Build());
        // Set before the first step, so that step already decides with the new value.
        c.set(animator);
        Step();
        EXPECT_EQ(IsPlaying(animator, "B"), c.leaves);
    }
}

TEST_F(AnimatorStateMachineTest, ExitTimeLeavesAtTheEndOrOncePerLoop) {
    auto controller = AnimatorControllerBuilder("Exit")
                          .Bool("Stop")
                          .State("Throw", MoveX("Throw", 0, 1, 0.5f))
                          .State("Idle")
                          .State("Run", MoveX("Run", 0, 1, 1.0f, true))
                          .State("Stopped")
                          .Transition("Throw", "Idle")
                          .ExitTime(1.0f)
                          .Transition("Run", "Stopped")
                          .If("Stop")
                          .ExitTime(0.5f)
                          .Build();
    Animator* animator = AddAnimator(Create("Object"), controller);
    Step(28); // 0.47 s of a 0.5 s clip
    EXPECT_TRUE(IsPlaying(animator, "Throw"));
    // 32 frames make 0.53 s, just past the end of the clip. The transition has no condition, so
    // reaching normalised time 1 is enough to take it.
    Step(4);
    EXPECT_TRUE(IsPlaying(animator, "Idle"));

    // Below one, the exit time of a looping state comes round once per loop: a condition that turns true
    // after it waits for the next loop.
    animator->Play("Run");
    StepSeconds(0.7);
    // At 0.7 the exit time of the first loop, 0.5, is already past. The condition alone is not
    // enough: the state is left only when the time passes 1.5 with Stop set.
    animator->SetBool("Stop", true);
    StepSeconds(0.5); // 1.2 s: past the end of the first loop, before 1.5
    EXPECT_TRUE(IsPlaying(animator, "Run"));
    // 0.7 + 0.5 + 0.35 gives 1.55 s, just past the second loop's exit time.
    StepSeconds(0.35);
    EXPECT_TRUE(IsPlaying(animator, "Stopped"));
}

TEST_F(AnimatorStateMachineTest, AnyStateTransitionsLeaveEveryStateAndMayRestartTheirOwn) {
    auto controller = AnimatorControllerBuilder("Any")
                          .Trigger("Hit")
                          .Bool("Stunned")
                          .Bool("Run")
                          .State("Idle")
                          .State("Run")
                          .State("Hit", MoveX("Hit", 0, 1, 1.0f))
                          .State("Stunned", MoveX("Stunned", 0, 1, 1.0f))
                          .Transition("Idle", "Run")
                          .If("Run")
                          .AnyState("Hit")
                          .If("Hit")
                          .AnyState("Stunned")
                          .If("Stunned")
                          .CanTransitionToSelf(false)
                          .Build();
    Animator* animator = AddAnimator(Create("Object"), controller);
    // Stays true for the whole test. It does not pull the animator back to Run later, since only
    // Idle has a transition that tests it.
    animator->SetBool("Run", true);
    Step();
    EXPECT_TRUE(IsPlaying(animator, "Run"));
    animator->SetTrigger("Hit");
    Step();
    EXPECT_TRUE(IsPlaying(animator, "Hit"));

    // Transition to self allowed: the trigger starts Hit over.
    Step(30);
    // The clip is at its middle now, so a restart shows as a fall from about 0.5 to 0. The
    // entering step adds no time, which is why the check can be that tight.
    animator->SetTrigger("Hit");
    Step();
    EXPECT_TRUE(IsPlaying(animator, "Hit"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f, 1e-6f);

    // Not allowed: the bool that stays true does not keep restarting Stunned.
    animator->SetBool("Stunned", true);
    Step();
    EXPECT_TRUE(IsPlaying(animator, "Stunned"));
    Step(30);
    EXPECT_TRUE(IsPlaying(animator, "Stunned"));
    // 30 frames of a 1 s clip. Had the state been entered again in each step, the time would still
    // be at 0.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 0.02f);
}

TEST_F(AnimatorStateMachineTest, PlayJumpsToAStateByNameOrHashInNormalisedOrFixedTime) {
    // The state CharacterRun plays a clip named Run. Lookups go by the state's name, not the
    // clip's.
    auto controller = AnimatorControllerBuilder("Motions")
                          .State("Idle")
                          .State("CharacterRun", MoveX("Run", 0, 2, 2.0f))
                          .Build();
    GameObject* object = Create("Player");
    Animator* animator = AddAnimator(object, controller);
    Step();

    // Layer -1 names no particular layer. A quarter of the 2 s clip is 0.5 s, where x is 0.5.
    animator->Play("CharacterRun", -1, 0.25f);
    EXPECT_TRUE(IsPlaying(animator, "CharacterRun")); // at once, before the next animation step
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
    Step();
    // Play only sets the state and its time; the next step moves on from there, so one frame's
    // 1/60 is added to 0.5. A transition differs, as its first step adds nothing.
    EXPECT_NEAR(object->transform()->LocalPosition().x, 0.5f + 1.0f / 60.0f, 1e-4f);

    animator->Play(Animator::StringToHash("Idle"));
    EXPECT_TRUE(IsPlaying(animator, "Idle"));
    // Takes seconds instead of a fraction: 1.5 s of the 2 s clip is 0.75. The hash is that of the
    // full name with the layer in front, which finds the same state as the short name.
    animator->PlayInFixedTime(Animator::StringToHash("Base Layer.CharacterRun"), 0, 1.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Base Layer.CharacterRun"));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Idle")));

    // Unknown states and layers warn (a state once per name) and change nothing.
    animator->Play("Jump");
    animator->Play("Jump");
    // Idle exists, but the controller has just layer 0, so the call must not fall back to that
    // layer.
    animator->Play("Idle", 1);
    EXPECT_TRUE(IsPlaying(animator, "CharacterRun"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animator.Play: state 'Jump' could not be found"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animator.Play: layer 1 does not exist"), 1);
}

TEST_F(AnimatorStateMachineTest, StateSpeedAndSpeedParameterScaleItsTime) {
    auto controller = AnimatorControllerBuilder("Speeds")
                          .Float("animSpeed", 1.0f)
                          .State("Run", MoveX("Run", 0, 1, 1.0f, true))
                          .Speed(2.0f)
                          .SpeedParameter("animSpeed")
                          .Build();
    Animator* animator = AddAnimator(Create("Object"), controller);
    animator->SetFloat("animSpeed", 1.5f);
    animator->speed = 0.5f;
    // The speed parameter multiplies the state's own speed. If it replaced it, the result would be
    // 0.375.
    StepSeconds(0.5);
    // 0.5 s x animator 0.5 x state 2 x parameter 1.5
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f, 1e-4f);
}

// The step runs between Update and LateUpdate: a trigger set in Update takes its transition in the
// same frame, and LateUpdate sees the pose of that frame.
class TriggerInUpdate : public Component {
public:
    // Not owned; the test sets it before the first step, as Update uses it without a check.
    Animator* animator = nullptr;
    // No clip here moves x to -1, so this value would show that LateUpdate never ran.
    float xInLateUpdate = -1.0f;
    void Update() override {
        // The test's third step. A single frame sets the trigger, so the pose seen in LateUpdate
        // of that frame shows the order.
        if (Time::FrameCount() == 3) animator->SetTrigger("Go");
    }
    void LateUpdate() override { xInLateUpdate = transform()->LocalPosition().x; }
};

TEST_F(AnimatorStateMachineTest, AnimatorsStepBetweenUpdateAndLateUpdate) {
    // Both clips hold x still, at 0 and at 5, so x tells which state wrote the pose whatever the
    // time.
    auto controller = AnimatorControllerBuilder("Order")
                          .Trigger("Go")
                          .State("Rest", MoveX("Rest", 0, 0, 1))
                          .State("Moved", MoveX("Moved", 5, 5, 1))
                          .Transition("Rest", "Moved")
                          .If("Go")
                          .Build();
    GameObject* object = Create("Object");
    Animator* animator = AddAnimator(object, controller);
    auto* probe = object->AddComponent<TriggerInUpdate>();
    probe->animator = animator;
    Step(2);
    EXPECT_FLOAT_EQ(probe->xInLateUpdate, 0.0f);
    // If animators stepped before Update or after LateUpdate, the probe would still read 0 in this
    // frame and see 5 only in the next.
    Step();
    EXPECT_FLOAT_EQ(probe->xInLateUpdate, 5.0f);
}

} // namespace
