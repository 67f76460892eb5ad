/*
 * Checks what animators write into the world: blended transforms, active flags and registered
 * component properties. Clips with constant or linear curves make each expected value simple
 * arithmetic, with 60 frames to the second unless a test says otherwise. The path in a curve picks
 * an object below the animator, an empty path the animator's own object. A recurring rule is that
 * only animated channels are written, so game code keeps the others, and a disabled animator
 * writes nothing.
 */
#include "tests/engine/animation/AnimatorFixture.h"

#include "engine/animation/AnimatedPropertyRegistry.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"

#include <functional>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::AnimatorFixture;

namespace {

class AnimatorPoseTest : public AnimatorFixture {};

using Points = AnimationClipBuilder::Points;

// Two constant poses: A at x 0, yaw 0; B at x 10, yaw 90 and scale x 3 (which A leaves alone).
std::shared_ptr<AnimationClip> PoseA() {
    // Both poses last 2 s and do not change, so a value between them can only come from the blend,
    // never from the clips' own motion.
    return AnimationClipBuilder("A")
        .TransformCurve("", "localPosition.x", Curve::Constant(0, 2, 0))
        .TransformKeys("Arm", "localRotation", {{0, Vector3(0, 0, 0)}, {2, Vector3(0, 0, 0)}})
        .Build();
}
std::shared_ptr<AnimationClip> PoseB() {
    return AnimationClipBuilder("B")
        .TransformCurve("", "localPosition.x", Curve::Constant(0, 2, 10))
        .TransformKeys("Arm", "localRotation", {{0, Vector3(0, 90, 0)}, {2, Vector3(0, 90, 0)}})
        .TransformCurve("", "localScale.x", Curve::Constant(0, 2, 3))
        .Build();
}

TEST_F(AnimatorPoseTest, CrossFadeBlendsTheTwoPosesOverItsDuration) {
    struct Case {
        const char* label;
        std::function<void(AnimatorControllerBuilder&)> duration;
    };
    // A lasts 2 s, so half of it is one second too.
    const Case cases[] = {
        {"fixed", [](auto& b) { b.Duration(1.0f); }},
        {"normalised", [](auto& b) { b.NormalizedDuration(0.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AnimatorControllerBuilder builder("Fade");
        // The transition is left open here, so the duration call of the case applies to it.
        builder.Trigger("Go").State("A", PoseA()).State("B", PoseB()).Transition("A", "B").If("Go");
        c.duration(builder);
        GameObject* root = Create("Rig");
        Transform* arm = Create("Arm", root->transform())->transform();
        Animator* animator = AddAnimator(root, builder.Build());
        Step();
        animator->SetTrigger("Go");
        // This frame enters the transition with progress 0; the 30 frames after it are half of the
        // one-second fade.
        Step(); // the fade starts here
        EXPECT_TRUE(animator->IsInTransition());
        EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("B"));
        Step(30);
        EXPECT_NEAR(animator->TransitionProgress(), 0.5f, 1e-3f);
        EXPECT_NEAR(root->transform()->LocalPosition().x, 5.0f, 0.01f);
        EXPECT_NEAR(root->transform()->LocalScale().x, 2.0f, 0.01f); // halfway from the rest value 1
        // Compares rotations by the angle between them, so two quaternions of opposite sign that
        // mean the same rotation still match.
        EXPECT_NEAR(Quat::Angle(arm->LocalRotation(), Quat::Euler(0, 45, 0)), 0.0f, 0.1f);
        // Frame 61 after the start: one more than the 60 the fade takes, so that rounding cannot
        // leave it just short of its end.
        Step(31);
        EXPECT_FALSE(animator->IsInTransition());
        EXPECT_TRUE(IsPlaying(animator, "B"));
        EXPECT_FLOAT_EQ(root->transform()->LocalPosition().x, 10.0f);
    }
}

TEST_F(AnimatorPoseTest, AnInterruptingTransitionFadesOnFromThePoseShown) {
    auto controller = AnimatorControllerBuilder("Interrupt")
                          .Trigger("Go")
                          .Trigger("Hit")
                          .State("A", PoseA())
                          .State("B", PoseB())
                          .State("C", MoveX("C", -10, -10, 2))
                          .Transition("A", "B")
                          .If("Go")
                          .Duration(1.0f)
                          .AnyState("C")
                          .If("Hit")
                          .Duration(1.0f)
                          .Build();
    GameObject* root = Create("Rig");
    Create("Arm", root->transform());
    Animator* animator = AddAnimator(root, controller);
    animator->SetTrigger("Go");
    // One frame to start the fade and 30 to run it, which puts x halfway between 0 and 10.
    Step(31);
    EXPECT_NEAR(root->transform()->LocalPosition().x, 5.0f, 0.01f);
    animator->SetTrigger("Hit");
    Step();
    const float shown = 5.0f + 10.0f / 60.0f;                        // the A to B fade one frame on
    EXPECT_NEAR(root->transform()->LocalPosition().x, shown, 0.01f); // no jump
    // The new fade starts from the frozen pose, about 5.17, and halfway to -10 gives about -2.42.
    // If the old fade ran on underneath, its x would have reached 10 by now and the result would
    // be near 0.
    Step(30);
    EXPECT_NEAR(root->transform()->LocalPosition().x, (shown - 10.0f) / 2.0f, 0.01f);
    Step(31);
    EXPECT_TRUE(IsPlaying(animator, "C"));
    EXPECT_FLOAT_EQ(root->transform()->LocalPosition().x, -10.0f);
}

TEST_F(AnimatorPoseTest, DisablingMidClipFreezesThePoseAndEnablingStartsOver) {
    // Only the last check differs between the two runs: how far the clip is after the animator is
    // enabled again.
    for (bool keepState : {false, true}) {
        SCOPED_TRACE(keepState ? "keeping its state" : "starting over");
        auto controller = AnimatorControllerBuilder("Walk").State("Walk", MoveX("Walk", 0, 1, 1)).Build();
        GameObject* object = Create("Enemy");
        Animator* animator = AddAnimator(object, controller);
        animator->keepStateOnDisable = keepState;
        StepSeconds(0.5);
        EXPECT_NEAR(object->transform()->LocalPosition().x, 0.5f, 1e-4f);

        animator->SetEnabled(false);
        Step(30);
        EXPECT_NEAR(object->transform()->LocalPosition().x, 0.5f, 1e-4f);
        // Any write by the disabled animator would pull x back from 7.
        object->transform()->SetLocalPosition(Vector3(7, 0, 0)); // a ragdoll takes over
        Step(5);
        EXPECT_FLOAT_EQ(object->transform()->LocalPosition().x, 7.0f);

        animator->SetEnabled(true);
        Step();
        // One frame after enabling, x is 0.5 + 1/60 when the state was kept and 1/60 when the clip
        // started over. The 7 set meanwhile is overwritten either way.
        EXPECT_NEAR(object->transform()->LocalPosition().x, (keepState ? 0.5f : 0.0f) + 1.0f / 60.0f, 1e-4f);
    }
}

TEST_F(AnimatorPoseTest, AnEnabledAnimatorWritesOnlyTheChannelsItsClipsAnimate) {
    auto controller =
        AnimatorControllerBuilder("OneAxis").State("Slide", MoveX("Slide", 0, 1, 1, false, "Body")).Build();
    GameObject* root = Create("Rig");
    Transform* body = Create("Body", root->transform())->transform();
    Transform* other = Create("Other", root->transform())->transform();
    body->SetLocalPosition(Vector3(0, 3, 4));
    body->SetLocalEulerAngles(Vector3(0, 30, 0));
    other->SetLocalPosition(Vector3(9, 9, 9));
    AddAnimator(root, controller);
    Step(30);
    // Position is set as a whole, so the animated x is passed back unchanged and only y moves,
    // from 3 to 6. An animator that wrote back a stored position would return y to 3.
    body->SetLocalPosition(Vector3(body->LocalPosition().x, 6, 4)); // moved by game code meanwhile
    Step(6);
    // 30 and 6 frames make 0.6 s of a clip that moves one unit per second.
    EXPECT_NEAR(body->LocalPosition().x, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(body->LocalPosition().y, 6.0f);
    EXPECT_FLOAT_EQ(body->LocalPosition().z, 4.0f);
    EXPECT_NEAR(Quat::Angle(body->LocalRotation(), Quat::Euler(0, 30, 0)), 0.0f, 1e-3f);
    EXPECT_EQ(other->LocalPosition(), Vector3(9, 9, 9));
    EXPECT_EQ(root->transform()->LocalPosition(), Vector3(0));
}

TEST_F(AnimatorPoseTest, UnscaledAnimatorsKeepRunningAtTimeScaleZero) {
    auto controller = AnimatorControllerBuilder("Panel").State("Show", MoveX("Show", 0, 1, 1)).Build();
    GameObject* scaled = Create("Scaled");
    GameObject* unscaled = Create("Unscaled");
    AddAnimator(scaled, controller);
    // Both animators share one controller, yet each keeps its own time and update mode.
    AddAnimator(unscaled, controller)->updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetTimeScale(0.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(scaled->transform()->LocalPosition().x, 0.0f);
    EXPECT_NEAR(unscaled->transform()->LocalPosition().x, 0.5f, 1e-4f);
}

TEST_F(AnimatorPoseTest, ActiveFlagCurvesSwitchObjectsBelowTheAnimator) {
    auto clip =
        AnimationClipBuilder("Glow").ActiveKeys("Glow", {{0.0f, false}, {0.5f, true}}).Length(1).Build();
    auto controller = AnimatorControllerBuilder("Glow").State("Glow", clip).Build();
    GameObject* root = Create("Rig");
    GameObject* glow = Create("Glow", root->transform());
    AddAnimator(root, controller);
    // At 0.25 s the key at 0 still holds, as a flag has no values in between. 30 frames later the
    // time is 0.75 s, past the key at 0.5.
    Step(15);
    EXPECT_FALSE(glow->IsActiveSelf());
    Step(30);
    // The animator has to reach an object it switched off itself, or it could never switch it on
    // again.
    EXPECT_TRUE(glow->IsActiveSelf());
}

// A component of a layer above: registers its alpha and tint the way the UI layer does.
class Fader : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    // Colours are registered with accessors for the whole value, so animating tint.r alone has to
    // start from the current colour and keep its other channels.
    Color Tint() const { return tint; }
    void SetTint(const Color& value) { tint = value; }
    float alpha = 1.0f;
    Color tint = Color(0.2f, 0.4f, 0.6f, 1.0f);
};

TEST_F(AnimatorPoseTest, RegisteredComponentPropertiesAreAnimatedChannelByChannel) {
    AnimatedPropertyRegistry::RegisterFloat<Fader>("Fader", "alpha", &Fader::Alpha, &Fader::SetAlpha);
    AnimatedPropertyRegistry::RegisterColor<Fader>("Fader", "tint", &Fader::Tint, &Fader::SetTint);
    auto clip = AnimationClipBuilder("Fade")
                    .Property("Panel", "Fader", "alpha", AnimationClipBuilder::Linear({{0, 0}, {1, 1}}))
                    .Property("Panel", "Fader", "tint.r", AnimationClipBuilder::Linear({{0, 1}, {1, 0}}))
                    .Property("Panel", "Fader", "tint.a", Curve::Constant(0, 1, 0.5f))
                    .Property("Panel", "Fader", "glow", Curve::Constant(0, 1, 1))    // not registered
                    .Property("Missing", "Fader", "alpha", Curve::Constant(0, 1, 1)) // no such object
                    .Build();
    auto controller = AnimatorControllerBuilder("Fade").State("Fade", clip).Build();
    GameObject* root = Create("Hud");
    auto* fader = Create("Panel", root->transform())->AddComponent<Fader>();
    Animator* animator = AddAnimator(root, controller);
    StepSeconds(0.25);
    // After a quarter of a second alpha has risen from 0 to 0.25 and red has dropped from 1 to
    // 0.75. Green has no curve and keeps its initial 0.4.
    EXPECT_NEAR(fader->alpha, 0.25f, 1e-4f);
    EXPECT_NEAR(fader->tint.r, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(fader->tint.g, 0.4f);
    EXPECT_FLOAT_EQ(fader->tint.a, 0.5f);
    fader->tint.g = 0.9f; // a channel no curve animates stays the game's
    Step();
    EXPECT_FLOAT_EQ(fader->tint.g, 0.9f);
    // The unregistered glow and the missing object. Neither keeps the other three curves from
    // being applied.
    EXPECT_EQ(animator->UnboundCurveCount(), 2);
    EXPECT_EQ(
        log.Count(LogLevel::Warning, "Animator: clip 'Fade' animates Fader.glow, which cannot be animated"),
        1);
}

TEST_F(AnimatorPoseTest, TargetsThatGoAwayAreSkippedAndClipEditsTakeEffect) {
    auto clip = MoveX("Move", 0, 1, 1, true, "Arm");
    clip->SetCurve("", "Transform", "localPosition.y", Curve::Constant(0, 1, 2));
    auto controller = AnimatorControllerBuilder("Rig").State("Move", clip).Build();
    GameObject* root = Create("Rig");
    GameObject* arm = Create("Arm", root->transform());
    AddAnimator(root, controller);
    Step(3);
    // The clip still has a curve for Arm, so the next steps meet a target that is gone. They must
    // skip it without an error and go on writing the root's y.
    Object::Destroy(arm);
    Step(3);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    EXPECT_FLOAT_EQ(root->transform()->LocalPosition().y, 2.0f);

    // Replaces the curve for the same property in a clip already in use. The controller is not
    // built again and the animator not restarted, yet the next step must show 5 instead of 2.
    clip->SetCurve("", "Transform", "localPosition.y", Curve::Constant(0, 1, 5));
    Step();
    EXPECT_FLOAT_EQ(root->transform()->LocalPosition().y, 5.0f);
}

} // namespace
