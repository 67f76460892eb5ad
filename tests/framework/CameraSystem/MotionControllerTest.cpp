/*
 * Checks how a motion controller moves its rig: the phase it runs in, the method it takes the pose
 * from, how a transition blends between two methods and how a restriction clamps the result. The
 * tests hang methods, transitions and restrictions below an inactive rig, and activation collects
 * them, so parts are added before Activate. Stepping the world then advances frames, and the rig's
 * pose is read afterwards. The transition tests share a rig with two methods at x 0 and x 10 and a
 * blend of 0.25 s, so x shows how far a blend has come.
 */
#include "framework/CameraSystem/DebugTransition.h"
#include "framework/CameraSystem/MotionRestriction.h"
#include "framework/CameraSystem/Providers/CamLimitPosition.h"
#include "framework/CameraSystem/Providers/CamTransitionPositionWithCurve.h"
#include "framework/CameraSystem/Providers/CamTransitionRotationWithCurve.h"
#include "framework/CameraSystem/Providers/MotPosFolWithSpeedLimit.h"
#include "framework/CameraSystem/Providers/MotPosOff.h"
#include "framework/CameraSystem/Providers/MotRotOff.h"

#include "CameraRigFixture.h"

#include "engine/core/Curve.h"
#include "engine/core/Time.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::CameraSystem;
using Tallowmere::Testing::CameraRigFixture;
using Tallowmere::Testing::ExpectNear;
using Tallowmere::Testing::ExpectSameRotation;

namespace {

// Reads the rig's x in the per-frame pass, before any late pass of the frame.
class PositionProbe final : public Component {
public:
    Transform* watched = nullptr;
    std::vector<float> seen;
    void Update() override { seen.push_back(watched->Position().x); }
};

// Counts physics steps.
class StepCounter final : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class MotionControllerTest : public CameraRigFixture {};

// --- Set-up and phases ------------------------------------------------------------------------------

TEST_F(MotionControllerTest, CreationCollectsActivePartsInHierarchyOrderAndStartsOnTheFirst) {
    // Hidden is inactive when the rig is activated, so it is left out and takes no index: Rotate
    // gets 1, not 2.
    AddMethod("Tail", Vector3(1, 0, 0));
    MotionMethod* hidden = AddMethod("Hidden", Vector3(2, 0, 0));
    hidden->gameObject()->SetActive(false);
    AddMethod("Rotate", Vector3(3, 0, 0));
    GameObject* limits = Create("Limits", rig->transform());
    limits->AddComponent<MotionRestriction>();
    AddTransition("Linear");
    Activate();

    ASSERT_EQ(controller->methods.size(), 2u);
    EXPECT_EQ(controller->methods[0]->Identifier(), "Tail");
    EXPECT_EQ(controller->methods[1]->Identifier(), "Rotate");
    EXPECT_EQ(controller->methods[1]->Index(), 1);
    EXPECT_EQ(controller->ActiveMethod(), controller->methods[0].Get());
    EXPECT_EQ(controller->ActiveRestriction(), controller->restrictions[0].Get());
    EXPECT_EQ(controller->transitions.size(), 1u);
    EXPECT_FALSE(controller->IsInTransition());
    EXPECT_EQ(controller->TargetTransform.Get(), rig->transform());
    // The method found its providers on its own object.
    EXPECT_TRUE(controller->methods[0]->_positionProvider);
    EXPECT_TRUE(controller->methods[0]->_rotationProvider);
    EXPECT_FALSE(controller->methods[0]->_followPositionProvider);
}

TEST_F(MotionControllerTest, MovesInEveryPhaseWhoseBitIsSet) {
    struct Case {
        const char* name;
        UpdateMethod phases;
        float expectedAfterThreeFrames;
    };
    // The follower covers maxSpeed x delta = 1 unit per pass at 60 frames a second.
    const Case cases[] = {
        {"late", UpdateMethod::LatePerFrame, 3.0f},
        {"per frame", UpdateMethod::PerFrame, 3.0f},
        {"per frame and late", UpdateMethod::PerFrame | UpdateMethod::LatePerFrame, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = Create("CaseRig", nullptr, false);
        auto* caseController = root->AddComponent<MotionController>();
        caseController->updateMethod = c.phases;
        GameObject* methodObject = Create("Follow", root->transform());
        methodObject->AddComponent<MotionMethod>();
        // The target is 100 units off, so the follower does not arrive and the distance covered
        // counts the passes: one a frame gives 3 after three frames, two a frame give 6.
        methodObject->AddComponent<MotPosGetTarget>()->currentTarget = Point(Vector3(100, 0, 0));
        methodObject->AddComponent<MotPosFolWithSpeedLimit>()->maxSpeed = 60.0f;
        root->SetActive(true);
        Step(3);
        EXPECT_NEAR(root->transform()->Position().x, c.expectedAfterThreeFrames, 1e-3f);
        Object::DestroyImmediate(root);
    }
}

TEST_F(MotionControllerTest, ThePhysicsPhaseMovesOncePerStepByTheFixedStep) {
    controller->updateMethod = UpdateMethod::PhysicsStep;
    GameObject* methodObject = Create("Follow", rig->transform());
    methodObject->AddComponent<MotionMethod>();
    methodObject->AddComponent<MotPosGetTarget>()->currentTarget = Point(Vector3(100, 0, 0));
    methodObject->AddComponent<MotPosFolWithSpeedLimit>()->maxSpeed = 10.0f;
    auto* counter = Create("Counter")->AddComponent<StepCounter>();
    Activate();
    // The number of physics steps in 30 frames depends on the fixed step, so it is counted. With a
    // fixed step of 0.02 s, for example, 25 steps would give 25 x 10 x 0.02 = 5 units.
    Step(30);
    // Without a single step the comparison below would hold trivially as 0 = 0.
    ASSERT_GT(counter->steps, 0);
    EXPECT_NEAR(Position().x, static_cast<float>(counter->steps) * 10.0f * Time::FixedDeltaTime(), 1e-3f);
}

TEST_F(MotionControllerTest, TheDefaultPhaseMovesAfterEveryOtherComponent) {
    GameObject* methodObject = Create("Follow", rig->transform());
    methodObject->AddComponent<MotionMethod>();
    methodObject->AddComponent<MotPosGetTarget>()->currentTarget = Point(Vector3(100, 0, 0));
    methodObject->AddComponent<MotPosFolWithSpeedLimit>()->maxSpeed = 60.0f;
    auto* probe = Create("Probe")->AddComponent<PositionProbe>();
    probe->watched = rig->transform();
    Activate();
    Step(3);
    // Each frame's per-frame pass still sees the position of the frame before.
    ASSERT_EQ(probe->seen.size(), 3u);
    EXPECT_NEAR(probe->seen[0], 0.0f, 1e-4f);
    // The third frame's Update sees the two late passes before it, 2 units, and the third late
    // pass brings the rig to 3.
    EXPECT_NEAR(probe->seen[2], 2.0f, 1e-3f);
    EXPECT_NEAR(Position().x, 3.0f, 1e-3f);
}

// The five frames and the direct call each find no method, yet the log holds one warning for all
// six attempts.
TEST_F(MotionControllerTest, WithoutAMethodTheUpdateIsSkippedWithOneWarning) {
    rig->transform()->SetPosition(Vector3(1, 2, 3));
    Activate();
    Step(5);
    controller->GoToDesiredPositionImmediately();
    ExpectNear(Position(), Vector3(1, 2, 3));
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No motion method found on MotionController, Rig!"));
}

// The target set before activation is kept and then destroyed. The failure must surface as a
// logged error of the LateUpdate callback without escaping Step, and the controller must not fall
// back to moving the rig.
TEST_F(MotionControllerTest, ADestroyedTargetIsReportedAndNothingElseMoves) {
    Create("Bare", rig->transform())->AddComponent<MotionMethod>();
    GameObject* moved = Create("Moved");
    controller->TargetTransform = moved->transform();
    Activate();
    Object::DestroyImmediate(moved);
    Step(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LateUpdate of MotionController on 'Rig'"));
    ExpectNear(Position(), Vector3(0, 0, 0));
}

TEST_F(MotionControllerTest, MethodAddsItsOffsetsAndTurnsTheOffsetInItsOwnFrame) {
    MotionMethod* method = AddMethod("Tail", Vector3(1, 2, 3), Vector3(0, 90, 0));
    method->gameObject()->AddComponent<MotPosOff>()->offset = Vector3(0, 5, 0);
    method->gameObject()->AddComponent<MotRotOff>()->offset = Vector3(30, 0, 0);
    Activate();
    Step();
    // The position offset is added, (1, 2, 3) + (0, 5, 0). The rotation offset is multiplied on
    // the right, so the 30 degree pitch is about the axis already turned by the yaw; the other
    // order would give a different rotation.
    ExpectNear(Position(), Vector3(1, 7, 3));
    ExpectSameRotation(Rotation(), Quat::Euler(0, 90, 0) * Quat::Euler(30, 0, 0));
}

// A missing provider must leave its channel as it is; a default of zero would pull the rig to the
// origin.
TEST_F(MotionControllerTest, AMethodWithoutProvidersHoldsThePresentPose) {
    Create("Bare", rig->transform())->AddComponent<MotionMethod>();
    rig->transform()->SetPositionAndRotation(Vector3(4, 5, 6), Quat::Euler(10, 20, 0));
    Activate();
    Step(3);
    ExpectNear(Position(), Vector3(4, 5, 6));
    ExpectSameRotation(Rotation(), Quat::Euler(10, 20, 0));
}

// --- Switching --------------------------------------------------------------------------------------

TEST_F(MotionControllerTest, SwitchingClampsIndicesAndSteppingWraps) {
    AddMethod("A", Vector3(0, 0, 0));
    AddMethod("B", Vector3(1, 0, 0));
    AddMethod("C", Vector3(2, 0, 0));
    Activate();
    auto active = [&] { return controller->ActiveMethod()->Identifier(); };

    // With three methods -3 clamps to 0 and 99 to 2, while stepping wraps: next from 2 gives 0 and
    // previous from 0 gives 2.
    controller->SwitchMethod(-3);
    EXPECT_EQ(active(), "A");
    controller->SwitchMethod(99);
    EXPECT_EQ(active(), "C");
    controller->NextMethod();
    EXPECT_EQ(active(), "A");
    controller->PreviousMethod();
    EXPECT_EQ(active(), "C");
    controller->SwitchMethod(std::string("B"));
    EXPECT_EQ(active(), "B");
    // Switching to an unknown name is ignored without a log entry, unlike StartTransition and
    // TransitionInstantly, which throw.
    controller->SwitchMethod(std::string("Nope"));
    EXPECT_EQ(active(), "B");
    EXPECT_EQ(log.entries.size(), 0u);
    Step();
    ExpectNear(Position(), Vector3(1, 0, 0));
}

TEST_F(MotionControllerTest, UnknownNamesThrowAndChangeNothing) {
    AddMethod("Tail", Vector3(0, 0, 0));
    AddMethod("Rotate", Vector3(1, 0, 0));
    AddTransition("Linear");
    Activate();

    struct Case {
        const char* name;
        std::function<void()> call;
        std::string message;
    };
    // Names are matched with case, so linear and rotate are unknown. The second case names a valid
    // method with an unknown transition: both lookups must succeed before the active method
    // changes.
    const Case cases[] = {
        {"start, unknown method", [&] { controller->StartTransition("Orbit", "Linear"); },
         "Motion \"Orbit\" not found on MotionController, Rig!"},
        {"start, unknown transition", [&] { controller->StartTransition("Rotate", "linear"); },
         "Transition \"linear\" not found on MotionController, Rig!"},
        {"instantly, unknown method", [&] { controller->TransitionInstantly("rotate"); },
         "Motion \"rotate\" not found on MotionController, Rig!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(controller->ActiveMethod()->Identifier(), "Tail");
        EXPECT_FALSE(controller->IsInTransition());
    }
}

TEST_F(MotionControllerTest, OverriddenOrStoppedControllersWriteNothing) {
    AddMethod("Tail", Vector3(5, 0, 0), Vector3(0, 45, 0));
    Activate();
    // Set before the first step, so the rig has not yet been moved to the method's pose and a
    // write would show as x = 5.
    controller->isCameraMovementOverriden = true;
    Step(2);
    ExpectNear(Position(), Vector3(0, 0, 0));
    controller->isCameraMovementOverriden = false;
    controller->canMove = false;
    Step(2);
    ExpectNear(Position(), Vector3(0, 0, 0));
    controller->canMove = true;
    Step();
    ExpectNear(Position(), Vector3(5, 0, 0));
    ExpectSameRotation(Rotation(), Quat::Euler(0, 45, 0));
}

// --- Transitions ------------------------------------------------------------------------------------

class TransitionTest : public CameraRigFixture {
protected:
    static constexpr float kDuration = 0.25f;

    // Runs while the rig is still inactive, so a test can change or remove parts before it calls
    // Activate.
    TransitionTest() {
        AddMethod("Tail", from, Vector3(0, 0, 0));
        AddMethod("Top", to, Vector3(0, 90, 0));
        blend = AddTransition("Blend");
        positionPart = blend->gameObject()->AddComponent<CamTransitionPositionWithCurve>();
        positionPart->Duration = kDuration;
        positionPart->TransitionCurve = Curve::EaseInOut(0, 0, 1, 1);
        rotationPart = blend->gameObject()->AddComponent<CamTransitionRotationWithCurve>();
        // The curve keeps its default here. The blend test compares the rotation with plain
        // progress over duration, so it relies on that default being linear.
        rotationPart->Duration = kDuration;
    }

    const Vector3 from{0, 0, 0};
    const Vector3 to{10, 0, 0};
    MotionTransition* blend = nullptr;
    CamTransitionPositionWithCurve* positionPart = nullptr;
    CamTransitionRotationWithCurve* rotationPart = nullptr;
};

TEST_F(TransitionTest, BlendsByItsCurveOverItsDurationAndEndsExactlyOnTheNewMethod) {
    Activate();
    Step();
    controller->StartTransition("Top", "Blend");
    EXPECT_EQ(controller->ActiveMethod()->Identifier(), "Top");
    EXPECT_EQ(controller->ActiveTransition(), blend);

    // The step evaluates at the progress so far; the progress grows after it.
    float progress = 0.0f;
    int frames = 0;
    while (progress < kDuration) {
        SCOPED_TRACE(frames);
        Step();
        ++frames;
        // In the fourth pass, for example, progress is 3/60 = 0.05 s, so the curve is read at 0.05
        // / 0.25 = 0.2.
        float k = positionPart->TransitionCurve.Evaluate(progress / kDuration);
        ExpectNear(Position(), from + (to - from) * k);
        ExpectSameRotation(Rotation(),
                           Quat::LerpUnclamped(Quat::Identity, Quat::Euler(0, 90, 0), progress / kDuration));
        EXPECT_TRUE(controller->IsInTransition());
        progress += Time::DeltaTime();
    }
    // The first step at or past the duration lands exactly on the new method and ends the blend.
    Step();
    EXPECT_EQ(Position(), to);
    ExpectSameRotation(Rotation(), Quat::Euler(0, 90, 0));
    EXPECT_FALSE(controller->IsInTransition());
    EXPECT_EQ(controller->ActiveTransition(), nullptr);
    EXPECT_EQ(frames, 15); // 0.25 s at 60 frames a second: times 0 .. 14/60 blend
}

TEST_F(TransitionTest, AChannelWithoutAPartFollowsTheOldMethodUntilTheEnd) {
    // With the position part gone, position stays on Tail while the rotation part runs, and jumps
    // to Top when that one finishes.
    Object::DestroyImmediate(positionPart);
    Activate();
    Step();
    controller->StartTransition("Top", "Blend");
    Step(3);
    EXPECT_EQ(Position(), from);
    EXPECT_TRUE(controller->IsInTransition());
    Step(20);
    EXPECT_FALSE(controller->IsInTransition());
    EXPECT_EQ(Position(), to);
}

TEST_F(TransitionTest, ATransitionWithoutPartsEndsAfterOneStepOfTheOldMethod) {
    MotionTransition* cut = AddTransition("Cut");
    Activate();
    Step();
    controller->StartTransition("Top", "Cut");
    EXPECT_EQ(cut->From()->Identifier(), "Tail");
    EXPECT_EQ(cut->To()->Identifier(), "Top");
    // With no part to wait for, the transition ends in its first step, but that step still writes
    // the old method's pose; the new pose follows one frame later.
    Step();
    EXPECT_EQ(Position(), from);
    EXPECT_FALSE(controller->IsInTransition());
    Step();
    EXPECT_EQ(Position(), to);
}

TEST_F(TransitionTest, ProgressGrowsWhileOverriddenAndTheBlendEndsOnceMovementResumes) {
    Activate();
    Step();
    controller->StartTransition("Top", "Blend");
    controller->isCameraMovementOverriden = true;
    // Thirty frames are 0.5 s, twice the duration, yet the blend does not end: the parts are not
    // evaluated while movement is overridden, so they cannot finish. The first free step evaluates
    // them past the duration and lands on Top.
    Step(30);
    EXPECT_EQ(Position(), from);
    EXPECT_GT(blend->Progress(), kDuration);
    EXPECT_TRUE(controller->IsInTransition());
    controller->isCameraMovementOverriden = false;
    Step();
    EXPECT_EQ(Position(), to);
    EXPECT_FALSE(controller->IsInTransition());
}

TEST_F(TransitionTest, AChannelTheControllerDoesNotWriteCountsAsFinished) {
    struct Case {
        const char* name;
        bool updatePosition;
        bool updateRotation;
    };
    // Without the rule the unwritten channel's part is never evaluated and the blend never ends.
    const Case cases[] = {
        {"position off", false, true}, {"rotation off", true, false}, {"both off", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->updatePosition = c.updatePosition;
        controller->updateRotation = c.updateRotation;
        // The rig is kept from case to case, so it is activated once. The instant switch then
        // makes Tail the active method again, so that the next blend also goes from Tail to Top.
        if (!rig->IsActiveSelf()) Activate();
        controller->TransitionInstantly("Tail");
        controller->StartTransition("Top", "Blend");
        Step(30);
        EXPECT_FALSE(controller->IsInTransition());
    }
}

TEST_F(TransitionTest, ARestartedTransitionDoesNotInheritTheFinishedParts) {
    Activate();
    controller->StartTransition("Top", "Blend");
    Step(30);
    ASSERT_FALSE(controller->IsInTransition());
    ASSERT_TRUE(positionPart->IsFinished());

    // Back to the old method while the camera is held: the parts are not evaluated.
    controller->canMove = false;
    controller->StartTransition("Tail", "Blend");
    // Starting again must clear the parts' finished state. While canMove is false they are not
    // evaluated, so a leftover true would end the new blend before it had moved the rig.
    EXPECT_FALSE(blend->IsFinished());
    Step(3);
    EXPECT_TRUE(controller->IsInTransition());
    controller->canMove = true;
    Step();
    EXPECT_TRUE(controller->IsInTransition());
    EXPECT_GT(Position().x, 0.0f);
    Step(30);
    EXPECT_EQ(Position(), from);
}

TEST_F(TransitionTest, InstantSwitchEndsARunningBlend) {
    Activate();
    controller->StartTransition("Top", "Blend");
    Step(3);
    // Three frames are 0.05 s of 0.25 s, so the blend is still running when the instant switch
    // ends it; the next step uses Tail alone.
    controller->TransitionInstantly("Tail");
    EXPECT_FALSE(controller->IsInTransition());
    Step();
    EXPECT_EQ(Position(), from);
}

TEST_F(TransitionTest, SwitchingDuringABlendLeavesTheBlendRunning) {
    AddMethod("Side", Vector3(0, 0, 7));
    Activate();
    controller->StartTransition("Top", "Blend");
    Step();
    controller->SwitchMethod(2);
    EXPECT_TRUE(controller->IsInTransition());
    EXPECT_EQ(controller->ActiveMethod()->Identifier(), "Side");
    Step(30);
    // The blend still ends on the method it was started toward.
    EXPECT_FALSE(controller->IsInTransition());
    // The blend is over within about half of the 30 frames, and the later steps follow the active
    // method, so the rig ends at Side and not at Top.
    EXPECT_EQ(Position(), Vector3(0, 0, 7));
}

TEST_F(TransitionTest, GoingToTheDesiredPoseAtOnceUsesTheNewMethodClampedAndKeepsTheBlend) {
    GameObject* limits = Create("Limits", rig->transform());
    limits->AddComponent<MotionRestriction>();
    auto* box = limits->AddComponent<CamLimitPosition>();
    box->setMaxX = true;
    box->maxX = 6.0f;
    Activate();
    controller->StartTransition("Top", "Blend");
    Step();
    // Top is already the active method, so its x of 10 is taken in place of the blended value and
    // then clamped to 6.
    controller->GoToDesiredPositionImmediately();
    controller->GoToDesiredRotationImmediately();
    ExpectNear(Position(), Vector3(6, 0, 0));
    ExpectSameRotation(Rotation(), Quat::Euler(0, 90, 0));
    EXPECT_TRUE(controller->IsInTransition());
}

TEST_F(TransitionTest, TheRestrictionClampsEveryWrite) {
    GameObject* limits = Create("Limits", rig->transform());
    limits->AddComponent<MotionRestriction>();
    auto* box = limits->AddComponent<CamLimitPosition>();
    box->setMinX = true;
    box->minX = 2.0f;
    box->setMaxX = true;
    box->maxX = 6.0f;
    // Both methods have y 0, above this bound, so y must pass through unchanged.
    box->setMinY = true;
    box->minY = -1.0f;
    Activate();
    Step();
    ExpectNear(Position(), Vector3(2, 0, 0));
    controller->StartTransition("Top", "Blend");
    // Covers blended values on both sides of the box, from below 2 to above 6. Twenty frames are
    // about 0.33 s, so the last ones follow Top, whose 10 is clamped to 6.
    for (int i = 0; i < 20; ++i) {
        Step();
        EXPECT_GE(Position().x, 2.0f);
        EXPECT_LE(Position().x, 6.0f);
    }
    ExpectNear(Position(), Vector3(6, 0, 0));
}

TEST_F(TransitionTest, DebugTransitionStepsThroughItsMethodsWithTheLinearTransition) {
    // The debug stepper starts its transitions under this name, so the blend is renamed before it
    // is used.
    blend->SetIdentifier("LinearTransition");
    auto* debug = rig->AddComponent<DebugTransition>();
    debug->motionIdentifiers = {"Tail", "Top"};
    Activate();
    // The first call moves on to the second entry, and the second one wraps back to the first
    // while the blend is still running, with no frame in between.
    debug->Next();
    EXPECT_EQ(controller->ActiveMethod()->Identifier(), "Top");
    EXPECT_TRUE(controller->IsInTransition());
    debug->Next();
    EXPECT_EQ(controller->ActiveMethod()->Identifier(), "Tail");
}

} // namespace
