#include "JuiceFixture.h"

#include "framework/FrameworkRegistration.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tallowmere::Engine;
using Tallowmere::Core::FxParentType;
using Tallowmere::Core::Juice;
using Tallowmere::Core::JuiceManager;

namespace Tallowmere::Testing {
namespace {

// A component that holds a juice in its settings, as the game's effects and buttons do.
class JuiceHolder final : public Component {
public:
    Juice juice;
    static void Reflect(TypeBuilder<JuiceHolder>& t) { t.Field("juice", &JuiceHolder::juice); }
};

// Compares each axis by itself with a tolerance, for values that went through curve sampling or
// angle conversion. End poses that must be hit exactly use EXPECT_EQ instead.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using JuiceTest = JuiceFixture;

TEST_F(JuiceTest, RunsItsCurvesForItsDurationAndLeavesWhatItWasNotAskedToMove) {
    ScaleUpTo(2.0f);
    Juice juice;
    Aim(juice);
    const Vector3 position = target->LocalPosition();
    const Vector3 euler = target->LocalEulerAngles();

    juice.Run();
    EXPECT_TRUE(juice.IsRunning);
    EXPECT_TRUE(manager->IsRecorded(juice.Hash));
    ExpectNear(target->LocalScale(), Vector3(1.0f)); // the curves move it from the next frame

    // 0.2 s at 60 frames a second: the curves are applied on twelve frames, the last at exactly 1.
    int frames = 0;
    std::vector<float> scales;
    // The limit of 100 frames turns a juice that does not end into a failed check instead of an
    // endless loop.
    while (juice.IsRunning && frames < 100) {
        Step();
        ++frames;
        scales.push_back(target->LocalScale().x);
    }
    // 0.2 s times 60 is 12 frames. One more is allowed, since summed frame times may fall just
    // short of the duration.
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 13);
    // Index 5 is the sixth frame: 6 / 60 = 0.1 s, half of the run, so the scale is 1 + 0.5 = 1.5.
    EXPECT_NEAR(scales[5], 1.0f + 6.0f / 12.0f, 1e-3f) << "the scale curve at t = 0.1 s";
    EXPECT_EQ(target->LocalScale(), Vector3(2.0f)) << "the last frame applies the end of the curves";
    EXPECT_EQ(target->LocalPosition(), position);
    ExpectNear(target->LocalEulerAngles(), euler);
    EXPECT_FALSE(juice.IsRunning);
    EXPECT_EQ(manager->RunningCount(), 0u);

    Step(5);
    EXPECT_EQ(target->LocalScale(), Vector3(2.0f)) << "an ended juice moves nothing";
}

TEST_F(JuiceTest, EveryCurveGroupReplacesTheLocalValuesItAsksFor) {
    // Only the position and rotation groups are switched on, and one axis of each gets a curve. X
    // and Z of the position still end at 0, because an enabled group writes all three axes and
    // does not keep the old 1 and 3.
    curves->EffectsPosition = true;
    curves->YPosCurve = Curve::Linear(0, 0, 1, 4);
    curves->EffectsRotation = true;
    curves->ZRotationCurve = Curve::Linear(0, 0, 1, 90);
    Juice juice;
    Aim(juice);
    juice.Run();
    StepSeconds(0.5);
    EXPECT_FALSE(juice.IsRunning);
    ExpectNear(target->LocalPosition(), Vector3(0, 4, 0)); // absolute values, not added to (1, 2, 3)
    ExpectNear(target->LocalEulerAngles(), Vector3(0, 0, 90), 1e-3f);
    EXPECT_EQ(target->LocalScale(), Vector3(1.0f)) << "scale was not asked for";
}

TEST_F(JuiceTest, RunWhileRunningIsIgnoredAndARestartReplacesTheRunningOneUnderItsKey) {
    ScaleUpTo(3.0f);
    Juice juice;
    Aim(juice);
    juice.Haptic = true;
    juice.StartHaptic = HapticKind::LightImpact;
    juice.Run();
    Step(6);
    // Six of twelve frames have passed, so the scale is about 2 on its way from 1 to 3.
    const float halfway = target->LocalScale().x;
    const Core::Hash128 key = juice.Hash;

    juice.Run(); // ignored: no second sequence, no second pulse, no restart
    EXPECT_EQ(haptics.Count(HapticKind::LightImpact), 1);
    EXPECT_EQ(manager->RunningCount(), 1u);
    Step();
    // The seventh frame carries on from the sixth, to about 1 + 2 * 7 / 12 = 2.17. Had the second
    // Run restarted the juice, the scale would have dropped to about 1.17.
    EXPECT_GT(target->LocalScale().x, halfway);

    // A restart: the running sequence goes and a new one runs under the same key, from the start.
    juice.Stop();
    EXPECT_EQ(target->LocalScale(), Vector3(3.0f)) << "a stop snaps to the end pose";
    juice.Run();
    EXPECT_EQ(manager->RunningCount(), 1u);
    // The key belongs to the juice and not to one run, so stopping and running again keeps it.
    EXPECT_TRUE(juice.Hash == key);
    EXPECT_TRUE(manager->IsRecorded(key));
    EXPECT_EQ(haptics.Count(HapticKind::LightImpact), 2);
    Step();
    // The first frame of the new run is t = 1 / 12. The curve grows by 2 over the run, which gives
    // 1 + 2 / 12, about 1.17.
    EXPECT_NEAR(target->LocalScale().x, 1.0f + 2.0f / 12.0f, 1e-3f) << "one sequence, started again";
    StepSeconds(0.5);
    EXPECT_FALSE(juice.IsRunning);
    EXPECT_EQ(manager->RunningCount(), 0u);
}

TEST_F(JuiceTest, StopSnapsToTheEndPoseWithoutEndEffectOrPulseAndDoesNothingWhenIdle) {
    ScaleUpTo(2.0f);
    GameObject* fx = Create("Fx template", nullptr, false);
    Juice juice;
    Aim(juice);
    juice.SpawnFx = true;
    juice.EndFx.SetSceneObject(fx);
    juice.Haptic = true;
    juice.EndHaptic = HapticKind::Success;

    // The scale stays at 1 here, while the same call during a run moves it to 2. Stop therefore
    // applies the end pose only when there is a run to end.
    juice.Stop(); // idle: nothing
    EXPECT_EQ(target->LocalScale(), Vector3(1.0f));

    juice.Run();
    Step(3);
    juice.Stop();
    EXPECT_FALSE(juice.IsRunning);
    EXPECT_EQ(target->LocalScale(), Vector3(2.0f));
    EXPECT_EQ(target->ChildCount(), 0) << "no end effect";
    EXPECT_EQ(haptics.Count(HapticKind::Success), 0) << "no end pulse";
    // Twenty frames exceed the twelve of a full run, so a sequence that survived the stop would
    // have spawned its end effect by now.
    Step(20);
    EXPECT_EQ(target->ChildCount(), 0);
}

TEST_F(JuiceTest, EffectsAndPulsesAtStartAndEndAttachedWhereTheParentTypeSays) {
    GameObject* startFx = Create("Start fx", nullptr, false);
    GameObject* endFx = Create("End fx", nullptr, false);
    // Moves the target away from the origin, so the position check below can tell an effect placed
    // at the target from one left at its parent's origin.
    target->SetPosition(Vector3(5, 0, 0));
    struct Case {
        FxParentType parent;
        const char* name;
    } cases[] = {{FxParentType::This, "This"}, {FxParentType::WorldSpace, "WorldSpace"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Juice juice;
        Aim(juice);
        juice.SpawnFx = true;
        juice.ParentType = c.parent;
        juice.StartFx.SetSceneObject(startFx);
        juice.EndFx.SetSceneObject(endFx);
        juice.Haptic = true;
        juice.StartHaptic = HapticKind::Selection;
        juice.EndHaptic = HapticKind::HeavyImpact;
        // This means the effect hangs under the target, WorldSpace that it hangs under the
        // manager's object. The world position is expected to be the target's in both cases.
        Transform* parent = c.parent == FxParentType::This ? target : manager->transform();
        // Counted first because the parent may already have children. New ones are appended, so
        // the start effect is at index before and the end effect at before + 1.
        const int before = parent->ChildCount();

        juice.Run();
        ASSERT_EQ(parent->ChildCount(), before + 1) << "the start effect is spawned within Run";
        Transform* spawned = parent->GetChild(before);
        EXPECT_EQ(spawned->gameObject()->Name(), "Start fx");
        ExpectNear(spawned->Position(), Vector3(5, 0, 0));
        EXPECT_EQ(haptics.Count(HapticKind::Selection), 1);
        EXPECT_EQ(haptics.Count(HapticKind::HeavyImpact), 0);

        StepSeconds(0.5);
        ASSERT_EQ(parent->ChildCount(), before + 2);
        EXPECT_EQ(parent->GetChild(before + 1)->gameObject()->Name(), "End fx");
        EXPECT_EQ(haptics.Count(HapticKind::HeavyImpact), 1);
        // Walks over a copy of the child list, because destroying a child at once changes the list
        // being walked.
        for (Transform* child : std::vector<Transform*>(target->Children()))
            Object::DestroyImmediate(child->gameObject());
        // Pulses add up in the recorder, so they are cleared to let the next case expect a count
        // of 1 again.
        haptics.requests.clear();
    }
}

TEST_F(JuiceTest, ACopyHasItsOwnKeyAndNoHaptics) {
    Juice juice;
    Aim(juice);
    juice.Duration = 0.5f;
    juice.SpawnFx = true;
    juice.ParentType = FxParentType::WorldSpace;
    juice.Haptic = true;
    juice.StartHaptic = HapticKind::Warning;
    juice.EndHaptic = HapticKind::Failure;
    // Running before the copy is made shows that the running state is not copied along with the
    // settings.
    juice.Run();

    Juice copy = juice.Copy();
    EXPECT_FALSE(copy.Hash == juice.Hash);
    EXPECT_FALSE(copy.IsRunning);
    EXPECT_EQ(copy.TargetTransform.Get(), target);
    EXPECT_EQ(copy.JuiceCurves.Get(), curves.get());
    EXPECT_EQ(copy.Duration, 0.5f);
    EXPECT_TRUE(copy.SpawnFx);
    EXPECT_EQ(copy.ParentType, FxParentType::WorldSpace);
    EXPECT_FALSE(copy.Haptic);
    EXPECT_EQ(copy.StartHaptic, HapticKind::None);
    EXPECT_EQ(copy.EndHaptic, HapticKind::None);

    // The different key lets both be recorded at once. The Warning count stays at the original's
    // single pulse, because the copy's haptics were switched off.
    copy.Run();
    EXPECT_EQ(manager->RunningCount(), 2u) << "the copy runs beside the original";
    EXPECT_EQ(haptics.Count(HapticKind::Warning), 1) << "the copy plays no pulse";
}

TEST_F(JuiceTest, TimeScaleZeroHoldsARunningJuice) {
    ScaleUpTo(2.0f);
    Juice juice;
    Aim(juice);
    juice.Run();
    Step(3);
    const Vector3 held = target->LocalScale();
    Time::SetTimeScale(0.0f);
    Step(); // the frame in which the scale is set still had its delta
    const Vector3 frozen = target->LocalScale();
    // Two seconds of frames is ten times the duration, yet with a time scale of 0 they add nothing
    // to the juice's progress. It is held in place, not ended.
    StepSeconds(2.0);
    EXPECT_TRUE(juice.IsRunning);
    EXPECT_EQ(target->LocalScale(), frozen);
    EXPECT_GE(frozen.x, held.x);
    Time::SetTimeScale(1.0f);
    // With the scale back at 1 the juice goes on from where it was held and finishes.
    StepSeconds(0.5);
    EXPECT_FALSE(juice.IsRunning);
}

TEST_F(JuiceTest, ATargetDestroyedMidRunAbortsTheJuiceWithAWarning) {
    ScaleUpTo(2.0f);
    GameObject* endFx = Create("End fx", nullptr, false);
    Juice juice;
    Aim(juice);
    juice.SpawnFx = true;
    // WorldSpace puts effects under the manager, which outlives the target. An end effect would
    // therefore still be there to count, and finding no children really means that none was
    // spawned.
    juice.ParentType = FxParentType::WorldSpace;
    juice.EndFx.SetSceneObject(endFx);
    juice.Run();
    Step(2);
    Object::Destroy(target->gameObject());
    Step(2);
    EXPECT_FALSE(juice.IsRunning);
    EXPECT_EQ(manager->RunningCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Juice's target transform returned null. Aborting juice."), 1);
    EXPECT_EQ(manager->transform()->ChildCount(), 0) << "no end effect";
}

TEST_F(JuiceTest, WithoutCurvesOrTargetTheJuiceStillRunsItsDurationAndItsPulses) {
    Juice noCurves;
    noCurves.TargetTransform = target;
    noCurves.Haptic = true;
    noCurves.EndHaptic = HapticKind::MediumImpact;
    noCurves.Run();
    // At 0.1 s the run is half done, and after another 0.2 s it is past its 0.2 s duration. The
    // missing curves change neither the timing nor the end pulse, and the scale stays at 1.
    StepSeconds(0.1);
    EXPECT_TRUE(noCurves.IsRunning);
    StepSeconds(0.2);
    EXPECT_FALSE(noCurves.IsRunning);
    EXPECT_EQ(haptics.Count(HapticKind::MediumImpact), 1);
    EXPECT_EQ(target->LocalScale(), Vector3(1.0f));

    // Without a target there is no pose to spawn an effect at: it is skipped with a warning.
    GameObject* fx = Create("Fx", nullptr, false);
    Juice noTarget;
    noTarget.SpawnFx = true;
    noTarget.StartFx.SetSceneObject(fx);
    noTarget.Run();
    // Running without a target leaves this flag false, so there is no transform to animate, while
    // the duration still passes and the juice ends as usual.
    EXPECT_FALSE(noTarget.AffectsTransform);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no target transform to spawn its effect at"));
    EXPECT_EQ(manager->transform()->ChildCount(), 0);
    StepSeconds(0.3);
    EXPECT_FALSE(noTarget.IsRunning);
}

TEST_F(JuiceTest, InstantiatedCopiesOfAJuiceHaveTheirOwnKeysAndDoNotStopEachOther) {
    RegisterFrameworkTypes(TypeRegistry::Global());
    TypeRegistry::Global().Register<JuiceHolder, Component>();
    ScaleUpTo(2.0f);

    // The template's juice animates an object inside the template, so each copy animates its own.
    GameObject* original = Create("Button");
    GameObject* icon = Create("Icon", original->transform());
    auto* holder = original->AddComponent<JuiceHolder>();
    holder->juice.TargetTransform = icon->transform();
    holder->juice.JuiceCurves = curves.get();
    holder->juice.Duration = 0.5f;

    auto* first = Instantiate(holder);
    auto* second = Instantiate(holder);
    EXPECT_FALSE(first->juice.Hash == holder->juice.Hash);
    EXPECT_FALSE(second->juice.Hash == first->juice.Hash);
    EXPECT_NE(first->juice.TargetTransform.Get(), second->juice.TargetTransform.Get());

    first->juice.Run();
    Step(12);
    second->juice.Run();
    EXPECT_EQ(manager->RunningCount(), 2u);
    StepSeconds(0.35);
    EXPECT_FALSE(first->juice.IsRunning) << "the first copy ran its whole course";
    EXPECT_EQ(first->juice.TargetTransform->LocalScale(), Vector3(2.0f));
    EXPECT_TRUE(second->juice.IsRunning);
    StepSeconds(0.2);
    EXPECT_FALSE(second->juice.IsRunning);
    EXPECT_EQ(second->juice.TargetTransform->LocalScale(), Vector3(2.0f));

    // A copy made while the original runs starts idle.
    holder->juice.Run();
    auto* third = Instantiate(holder);
    EXPECT_FALSE(third->juice.IsRunning);
    third->juice.Run();
    EXPECT_EQ(manager->RunningCount(), 2u);
    EXPECT_FALSE(log.Contains("share one identity key"));
}

TEST_F(JuiceTest, AJuiceWhoseOwnerIsDestroyedStopsWithIt) {
    ScaleUpTo(2.0f);
    GameObject* owner = Create("Owner");
    auto* holder = owner->AddComponent<JuiceHolder>();
    Aim(holder->juice);
    // A duration of 1 s keeps the juice far from its end when the owner is destroyed after six
    // frames, so the empty manager afterwards is not a run that simply finished.
    holder->juice.Duration = 1.0f;
    holder->juice.Run();
    Step(6);
    const Vector3 scale = target->LocalScale();
    EXPECT_EQ(manager->RunningCount(), 1u);

    Object::Destroy(owner);
    Step();
    EXPECT_EQ(manager->RunningCount(), 0u);
    // Read after the owner is gone. The target may have moved on or jumped to its end pose in that
    // step, so the test asks only that it has not shrunk and does not change from here on.
    const Vector3 left = target->LocalScale();
    StepSeconds(1.0);
    EXPECT_EQ(target->LocalScale(), left) << "nothing animates the target after its juice went";
    EXPECT_GE(left.x, scale.x);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(JuiceTest, AManagerThatGoesLeavesItsJuicesIdleForTheNextOne) {
    ScaleUpTo(2.0f);
    // A local juice, owned by neither the manager nor an object in the world, so it is still there
    // to be checked once the manager is destroyed.
    Juice juice;
    Aim(juice);
    juice.Run();
    Step(2);
    Object::Destroy(manager->gameObject());
    Step();
    EXPECT_FALSE(juice.IsRunning);
    auto* next = Create("Next manager")->AddComponent<JuiceManager>();
    // The static instance now refers to the new manager. Run looks the manager up there, so the
    // same juice can start again without being set up anew.
    EXPECT_EQ(JuiceManager::I.Get(), next);
    juice.Run();
    EXPECT_TRUE(next->IsRecorded(juice.Hash));
}

} // namespace
} // namespace Tallowmere::Testing
