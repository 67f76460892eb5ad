// Timed camera actions: the countdown and line conditions, the two camera actions, and the driver that
// runs the groups under their conditions and gives the camera back.

#include "TimelineFixture.h"

#include "framework/FrameworkRegistration.h"
#include "framework/TimelineControl/TargetPassesLine.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Tallowmere::Engine;
using namespace Tallowmere::TimelineControl;
using Tallowmere::Testing::TimelineFixture;
using ::testing::UnorderedElementsAre;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TimedActionsTest : public TimelineFixture {};

TEST_F(TimedActionsTest, ACountdownIsMetOnceItsTimeHasRunOut) {
    CountdownCondition countdown;
    countdown.CountdownTime = 2.0f;
    timelineObject->SetActive(true);
    driver->StartSequence(countdown.StartCounting());
    StepSeconds(1.95);
    EXPECT_FALSE(countdown.IsConditionMet);
    StepSeconds(0.1);
    EXPECT_TRUE(countdown.IsConditionMet);

    // None or a negative time is met before any frame passes.
    CountdownCondition now;
    driver->StartSequence(now.StartCounting());
    EXPECT_TRUE(now.IsConditionMet);
}

TEST_F(TimedActionsTest, ALineIsPassedWhenTheTargetReachesItsFarSide) {
    TargetPassesLine line;
    line._targetObject = runner->gameObject();
    line.linePoint = {0.0f, 0.0f, 10.0f};
    line.Refresh();
    EXPECT_FALSE(line.IsConditionMet);
    runner->SetPosition({3.0f, 1.0f, 10.0f});
    line.Refresh();
    EXPECT_TRUE(line.IsConditionMet);
    runner->SetPosition({0.0f, 0.0f, 0.0f});
    line.Refresh();
    EXPECT_TRUE(line.IsConditionMet) << "once met, met for good";
}

TEST_F(TimedActionsTest, TheConditionKindsAreTheCreatableConditions) {
    Tallowmere::RegisterFrameworkTypes(TypeRegistry::Global());
    EXPECT_THAT(TimedActionGroup::GetFilteredTypeList(),
                UnorderedElementsAre("CountdownCondition", "TargetPassesLine"));
}

TEST_F(TimedActionsTest, ExecuteActionOnlyCounts) {
    for (int i = 0; i < 3; ++i)
        timeline->ExecuteAction();
    EXPECT_EQ(timeline->LastExecutedActionNo, 2);
}

TEST_F(TimedActionsTest, NextCameraTargetMovesTheAimToTheNextTarget) {
    TimedActionGroup& group = Group();
    auto* next = Action<NextCameraTarget>(group, "Next");
    // Started before its first frame: it finds the provider then.
    next->StartAction();
    EXPECT_FALSE(Overridden()) << "an instant action leaves the camera to the motion controller";
    Step();
    ExpectNear(CameraPosition(), Vector3(0.0f, 2.0f, 44.0f));
}

TEST_F(TimedActionsTest, TheOrbitTurnsOnceRoundTheTargetLookingAtIt) {
    TimedActionGroup& group = Group();
    auto* orbit = Action<RotateAround>(group, "Orbit");
    orbit->Duration = 1.0f;
    Step();
    orbit->StartAction();
    EXPECT_TRUE(Overridden());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "offsetXZ: (0.00, -6.00)"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "targetXZ: (0.00, -6.00)"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "startingAngle: 180"));
    // Half way (the first step ran within the start, 29 more make half a second) it is on the other
    // side, as high and as far, looking back at the target.
    Step(29);
    ExpectNear(CameraPosition(), Vector3(0.0f, 2.0f, 6.0f), 1e-3f);
    const Vector3 forward = camera->transform()->Forward();
    EXPECT_LT(forward.z, -0.9f);
    StepSeconds(0.6);
    EXPECT_FALSE(orbit->IsRunning());
    ExpectNear(CameraPosition(), Vector3(0.0f, 2.0f, -6.0f), 1e-3f);
}

TEST_F(TimedActionsTest, AnOrbitOfNoTimeOrNoRadiusLogsAndMovesNothing) {
    struct Case {
        const char* name;
        float duration;
        Vector3 offset;
    };
    for (const Case& c :
         {Case{"no time", 0.0f, Vector3(0.0f)}, Case{"no radius", 2.0f, Vector3(0.0f, 3.0f, 0.0f)}}) {
        SCOPED_TRACE(c.name);
        log.Clear();
        TimedActionGroup& group = Group();
        auto* orbit = Action<RotateAround>(group, c.name);
        orbit->Duration = c.duration;
        orbit->offset = c.offset;
        Step();
        const Vector3 before = CameraPosition();
        orbit->StartAction();
        controller->isCameraMovementOverriden = false;
        EXPECT_FALSE(orbit->IsRunning());
        EXPECT_TRUE(log.Contains(LogLevel::Info, "offsetXZ: "));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "targetXZ: "));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "startingAngle: "));
        ExpectNear(CameraPosition(), before);
        EXPECT_FALSE(std::isnan(camera->transform()->Rotation().w));
    }
}

TEST_F(TimedActionsTest, TheDriverRunsGroupsUnderTheirConditionsAndGivesTheCameraBack) {
    // 0.5 s: to the finish; 1 s after that: an orbit of 1 s that the third group waits for; then back.
    Action<NextCameraTarget>(Group(0.5f), "ToFinish");
    auto* orbit = Action<RotateAround>(Group(1.0f, true), "Orbit");
    orbit->Duration = 1.0f;
    Action<NextCameraTarget>(Group(), "Back");
    timelineObject->SetActive(true);

    StepSeconds(0.4);
    EXPECT_EQ(timeline->LastExecutedActionNo, -1);
    ExpectNear(CameraPosition(), Vector3(0.0f, 2.0f, -6.0f));
    StepSeconds(0.2);
    EXPECT_EQ(timeline->LastExecutedActionNo, 0);
    ExpectNear(CameraPosition(), Vector3(0.0f, 2.0f, 44.0f));

    StepSeconds(1.0);
    EXPECT_EQ(timeline->LastExecutedActionNo, 1);
    EXPECT_TRUE(orbit->IsRunning());
    EXPECT_TRUE(Overridden());
    EXPECT_TRUE(driver->HoldsCamera());
    EXPECT_TRUE(orbit->IsExecutionConditionMet);

    StepSeconds(1.1);
    EXPECT_FALSE(orbit->IsRunning());
    EXPECT_FALSE(Overridden()) << "the orbit ended: the camera is the motion controller's again";
    EXPECT_EQ(timeline->LastExecutedActionNo, 2);
    EXPECT_TRUE(driver->IsFinished());
    Step();
    ExpectNear(CameraPosition(), Vector3(0.0f, 2.0f, -6.0f));
}

TEST_F(TimedActionsTest, AnActionThatMustFinishFirstHoldsBackTheRestOfItsGroup) {
    TimedActionGroup& group = Group();
    auto* orbit = Action<RotateAround>(group, "Orbit");
    orbit->Duration = 0.5f;
    orbit->StartNextActionOnFinish = true;
    auto* next = Action<NextCameraTarget>(group, "Next");
    Action<NextCameraTarget>(Group(), "Second group");
    timelineObject->SetActive(true);
    Step();
    EXPECT_TRUE(orbit->IsRunning());
    EXPECT_FALSE(next->IsExecutionConditionMet);
    EXPECT_EQ(timeline->LastExecutedActionNo, 1) << "the next group did not have to wait";
    StepSeconds(0.6);
    EXPECT_TRUE(next->IsExecutionConditionMet);
    EXPECT_FALSE(Overridden());
}

TEST_F(TimedActionsTest, DisablingOrDestroyingTheDriverEndsItsActionsAndGivesTheCameraBack) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        auto* orbit = Action<RotateAround>(Group(), "Orbit");
        orbit->Duration = 5.0f;
        timelineObject->SetActive(true);
        StepSeconds(0.5);
        ASSERT_TRUE(Overridden());
        if (destroy) {
            Object::Destroy(timelineObject);
        } else {
            driver->SetEnabled(false);
        }
        Step();
        EXPECT_FALSE(Overridden());
        EXPECT_FALSE(orbit->IsRunning());
        if (!destroy) {
            timeline->TimedActionGroups.clear();
            timeline->LastExecutedActionNo = -1;
            driver->SetEnabled(true);
        }
    }
}

TEST_F(TimedActionsTest, ACameraControllerThatNamesNoMotionControllerLendsTheOneOnItsObject) {
    Tallowmere::CameraSystem::CamController::I->SetController(nullptr);
    auto* orbit = Action<RotateAround>(Group(), "Orbit");
    orbit->Duration = 0.3f;
    timelineObject->SetActive(true);
    Step();
    EXPECT_TRUE(Overridden());
    StepSeconds(0.5);
    EXPECT_FALSE(Overridden());
}

TEST_F(TimedActionsTest, AnOverrideTakenBySomeoneElseIsLeftToThem) {
    controller->isCameraMovementOverriden = true;
    auto* orbit = Action<RotateAround>(Group(), "Orbit");
    orbit->Duration = 0.3f;
    timelineObject->SetActive(true);
    StepSeconds(0.5);
    EXPECT_FALSE(orbit->IsRunning());
    EXPECT_TRUE(Overridden());
}

TEST_F(TimedActionsTest, ACountdownStartsWhenItsGroupsTurnComes) {
    Action<NextCameraTarget>(Group(1.0f, true), "First");
    auto* second = Action<NextCameraTarget>(Group(1.0f), "Second");
    timelineObject->SetActive(true);
    StepSeconds(1.5);
    EXPECT_FALSE(second->IsExecutionConditionMet) << "its second began when the first group ran";
    StepSeconds(0.6);
    EXPECT_TRUE(second->IsExecutionConditionMet);
}

} // namespace
