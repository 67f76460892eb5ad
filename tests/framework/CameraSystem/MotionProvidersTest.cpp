/*
 * Checks the building blocks of camera motion: sources of a position or rotation, offsets,
 * followers, limits and curve transitions. Most tests call one component directly, passing a plain
 * Transform as the camera and an explicit time step, so the expected numbers can be worked out by
 * hand. The others hang the components on a MotionMethod under a rig, activate it and step frames,
 * which covers the path from source through follower to the rig's transform. In those tests
 * settings are made before activation, because some components read them when they start. Exact
 * comparison is used where a component must hand back a given value untouched, and a tolerance
 * where arithmetic may round.
 */
#include "framework/CameraSystem/CamController.h"
#include "framework/CameraSystem/MotionRestriction.h"
#include "framework/CameraSystem/Providers/CamLimitDistanceFromTarget.h"
#include "framework/CameraSystem/Providers/CamLimitPosition.h"
#include "framework/CameraSystem/Providers/CamLimitRotationEuler.h"
#include "framework/CameraSystem/Providers/CamTransitionPositionWithCurve.h"
#include "framework/CameraSystem/Providers/CamTransitionRotationWithCurve.h"
#include "framework/CameraSystem/Providers/MotPosFolOrbitAroundTarget.h"
#include "framework/CameraSystem/Providers/MotPosFolRigidly.h"
#include "framework/CameraSystem/Providers/MotPosFolSmoothly.h"
#include "framework/CameraSystem/Providers/MotPosFolWithCurve.h"
#include "framework/CameraSystem/Providers/MotPosFolWithSpeedLimit.h"
#include "framework/CameraSystem/Providers/MotPosGetBetweenTwo.h"
#include "framework/CameraSystem/Providers/MotPosGetCenterOfGravity.h"
#include "framework/CameraSystem/Providers/MotPosGetCenterOfTargets.h"
#include "framework/CameraSystem/Providers/MotPosGetPlayer.h"
#include "framework/CameraSystem/Providers/MotPosOffRelativeToTarget.h"
#include "framework/CameraSystem/Providers/MotPosOffStartOffsetFromTarget.h"
#include "framework/CameraSystem/Providers/MotPosOffStartOffsetRelativeToTarget.h"
#include "framework/CameraSystem/Providers/MotRotFolRotateContinuously.h"
#include "framework/CameraSystem/Providers/MotRotFolSmoothly.h"
#include "framework/CameraSystem/Providers/MotRotGetLookAtTarget.h"
#include "framework/CameraSystem/Providers/MotRotGetPlayer.h"
#include "framework/CameraSystem/Providers/MotRotGetTarget.h"
#include "framework/CameraSystem/Providers/MotRotOffRelativeToTarget.h"
#include "framework/CameraSystem/Providers/MotRotOffStartOffsetRelativeToTarget.h"
#include "framework/Core/PlayerPose.h"

#include "CameraRigFixture.h"

#include "engine/core/Curve.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <functional>
#include <string>

using namespace Tallowmere::Engine;
using namespace Tallowmere::CameraSystem;
using Tallowmere::Core::PlayerPose;
using Tallowmere::Testing::CameraRigFixture;
using Tallowmere::Testing::ExpectNear;
using Tallowmere::Testing::ExpectSameRotation;

namespace {

// Adds two helpers to the shared rig fixture, which supplies the rig, its controller, the log and
// the stepping functions used below.
class MotionProvidersTest : public CameraRigFixture {
protected:
    // Puts each component on a new object of its own, so providers made in the same test cannot
    // find one another as siblings. Tests that need siblings build the object by hand.
    template <class T>
    T* Provider() {
        return Create("Provider")->AddComponent<T>();
    }
    // One NaN or infinite component is enough to fail. It guards the cases where a zero range or a
    // degenerate axis could lead to 0 / 0.
    static bool IsFinite(const Vector3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }
};

// --- Averaging providers ----------------------------------------------------------------------------

TEST_F(MotionProvidersTest, ProvidersThatAverageOneTargetGiveThatTarget) {
    // Placed away from the target, so a provider that merely returned the camera's position would
    // fail.
    Transform* camera = Point(Vector3(7, 8, 9));
    Transform* target = Point(Vector3(1, -2, 3));

    auto* center = Provider<MotPosGetCenterOfTargets>();
    center->targets = {target};
    EXPECT_EQ(center->GetTargetPosition(camera), target->Position());

    auto* gravity = Provider<MotPosGetCenterOfGravity>();
    // The mass of a lone target has to cancel out: 2.5 times the position, divided by 2.5, is the
    // position again.
    gravity->targets = {MotPosGetCenterOfGravity::Target(target, 2.5f)};
    ExpectNear(gravity->GetTargetPosition(camera), target->Position());

    auto* between = Provider<MotPosGetBetweenTwo>();
    // Using one target twice makes the distance between the two 0, which must still give the point
    // itself.
    between->SetNewTargets(target, target);
    EXPECT_EQ(between->GetTargetPosition(camera), target->Position());
}

TEST_F(MotionProvidersTest, AveragesWeighAndLeanAsConfigured) {
    Transform* camera = Point(Vector3(0, 0, 0));
    auto* gravity = Provider<MotPosGetCenterOfGravity>();
    // Weighted mean on x: (0 * 1 + 4 * 3) / (1 + 3) = 3. An unweighted mean would give 2.
    gravity->targets = {{Point(Vector3(0, 0, 0)), 1.0f}, {Point(Vector3(4, 0, 0)), 3.0f}};
    ExpectNear(gravity->GetTargetPosition(camera), Vector3(3, 0, 0));

    auto* center = Provider<MotPosGetCenterOfTargets>();
    // Plain mean for each axis: x (0 + 4 + 2) / 3 = 2, y (0 + 2 + 4) / 3 = 2, z (0 + 0 + 3) / 3 =
    // 1.
    center->targets = {Point(Vector3(0, 0, 0)), Point(Vector3(4, 2, 0)), Point(Vector3(2, 4, 3))};
    ExpectNear(center->GetTargetPosition(camera), Vector3(2, 2, 1));

    auto* between = Provider<MotPosGetBetweenTwo>();
    between->SetNewTargets(Point(Vector3(0, 0, 0)), Point(Vector3(10, 0, 0)));
    // Halfway is 5 from the first target, beyond the limit of 4, so the result stops at x = 4.
    // After the swap the first target is the one at 10, and 4 back from it is x = 6. The limit
    // thus follows the order of the targets.
    between->middlePointLerpValue = 0.5f;
    between->maxDistanceFromFirstTarget = 4.0f;
    between->distanceCurve = Curve::Constant(0, 1, 1);
    ExpectNear(between->GetTargetPosition(camera), Vector3(4, 0, 0));
    between->ReverseTargets();
    ExpectNear(between->GetTargetPosition(camera), Vector3(6, 0, 0));
}

// Each case leaves a provider with no usable average: no targets, no total weight or no allowed
// distance. The fallback is the position of the camera passed in, compared exactly.
TEST_F(MotionProvidersTest, AveragesWithNothingToAverageKeepThePresentPosition) {
    const Vector3 present(7, 8, 9);
    Transform* camera = Point(present);
    Transform* gone = Point(Vector3(1, 1, 1));
    // The pointer stays in use after its object is destroyed, so the provider has to recognise a
    // dead target and leave it out. Its old position (1, 1, 1) differs from the present one, which
    // would expose a provider that still counted it.
    Object::DestroyImmediate(gone->gameObject());

    struct Case {
        const char* name;
        // A factory rather than a finished provider, so each component is created inside the loop
        // under its own trace name. The lambdas return different provider types, which all convert
        // to the interface pointer.
        std::function<IPositionProvider*()> make;
    };
    const Case cases[] = {
        {"no targets", [&] { return Provider<MotPosGetCenterOfTargets>(); }},
        {"only a destroyed target",
         [&] {
             auto* p = Provider<MotPosGetCenterOfTargets>();
             p->targets = {gone};
             return p;
         }},
        {"no masses", [&] { return Provider<MotPosGetCenterOfGravity>(); }},
        {"zero mass",
         [&] {
             auto* p = Provider<MotPosGetCenterOfGravity>();
             p->targets = {{Point(Vector3(1, 0, 0)), 0.0f}};
             return p;
         }},
        {"masses summing to zero",
         [&] {
             // The weighted sum is 1 * 1 + 3 * -1 = -2 while the total mass is 0, so a plain
             // division would give an infinite x and NaN elsewhere.
             auto* p = Provider<MotPosGetCenterOfGravity>();
             p->targets = {{Point(Vector3(1, 0, 0)), 1.0f}, {Point(Vector3(3, 0, 0)), -1.0f}};
             return p;
         }},
        {"zero maximum distance",
         [&] {
             // A limit of 0 does not pin the result to the first target at the origin; it counts
             // as nothing to aim for.
             auto* p = Provider<MotPosGetBetweenTwo>();
             p->SetNewTargets(Point(Vector3(0, 0, 0)), Point(Vector3(10, 0, 0)));
             p->maxDistanceFromFirstTarget = 0.0f;
             return p;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make()->GetTargetPosition(camera), present);
    }

    // Through a rig: the camera stays where it is instead of turning NaN.
    Create("Method", rig->transform())
        ->AddComponent<MotionMethod>()
        ->gameObject()
        ->AddComponent<MotPosGetCenterOfGravity>();
    // Set before activation, so the first frame already starts from this position. Several frames
    // are stepped to show that the fallback does not drift when its own result is fed back.
    rig->transform()->SetPosition(present);
    Activate();
    Step(3);
    EXPECT_EQ(Position(), present);
}

TEST_F(MotionProvidersTest, PlayerProvidersFollowTheEyeThePlayerPublishes) {
    PlayerPose::EyePosition = Vector3(1, 2, 3);
    PlayerPose::EyeRotation = Quat::Euler(10, 45, 0);
    // A decoy: it differs from the eye position, so a provider reading the wrong one of the two
    // fails.
    PlayerPose::Position = Vector3(9, 9, 9);
    GameObject* method = Create("Eye", rig->transform());
    method->AddComponent<MotionMethod>();
    method->AddComponent<MotPosGetPlayer>();
    method->AddComponent<MotRotGetPlayer>();
    Activate();
    Step();
    EXPECT_EQ(Position(), Vector3(1, 2, 3));
    ExpectSameRotation(Rotation(), Quat::Euler(10, 45, 0));
    // Changed after the method is running. The next frame must pick it up, which rules out a value
    // cached at activation.
    PlayerPose::EyePosition = Vector3(4, 5, 6);
    Step();
    EXPECT_EQ(Position(), Vector3(4, 5, 6));
}

// --- Target lists -----------------------------------------------------------------------------------

TEST_F(MotionProvidersTest, TargetListStartsWithTheStartTargetAndWrapsBothWays) {
    Transform* a = Point(Vector3(1, 0, 0), "A");
    Transform* b = Point(Vector3(2, 0, 0), "B");
    Transform* c = Point(Vector3(3, 0, 0), "C");
    // Created inactive so that the start target and the list are both in place before activation,
    // which is when the start target is put in front of the others.
    GameObject* object = Create("Targets", nullptr, false);
    auto* provider = object->AddComponent<MotPosGetTarget>();
    provider->currentTarget = a;
    provider->otherTargets = {b, c};
    object->SetActive(true);
    // Activation turns {b, c} into {a, b, c}. The steps below depend on that order and length,
    // hence an assertion that stops the test.
    ASSERT_EQ(provider->otherTargets.size(), 3u);

    // Index walk: 0 to 1 gives b, then 2 and back around to 0 gives a. One step back from 0 wraps
    // to 2, which is c.
    provider->NextTarget();
    EXPECT_EQ(provider->GetTransform(), b);
    provider->NextTarget();
    provider->NextTarget();
    EXPECT_EQ(provider->GetTransform(), a);
    EXPECT_EQ(provider->_targetNo, 0);
    provider->PreviousTarget();
    EXPECT_EQ(provider->GetTransform(), c);
    // The camera argument may be null here, since the position comes from the current target
    // alone.
    EXPECT_EQ(provider->GetTargetPosition(nullptr), Vector3(3, 0, 0));

    // Choosing a target that is already in the list must not append it a second time, so the size
    // stays 3.
    provider->SetTransform(b);
    EXPECT_EQ(provider->GetTargetPosition(nullptr), Vector3(2, 0, 0));
    EXPECT_EQ(provider->otherTargets.size(), 3u);
}

TEST_F(MotionProvidersTest, ChangingTargetCanTeleportTheRigThroughTheCameraController) {
    GameObject* method = Create("Follow", rig->transform());
    method->AddComponent<MotionMethod>();
    auto* targets = method->AddComponent<MotPosGetTarget>();
    targets->currentTarget = Point(Vector3(0, 0, 0));
    targets->otherTargets = {Point(Vector3(50, 0, 0))};
    targets->forceTeleportOnTargetChange = true;
    // At 1 unit per second, ordinary following would need 50 seconds to reach the second target,
    // so arriving at once can only come from the teleport.
    method->AddComponent<MotPosFolWithSpeedLimit>()->maxSpeed = 1.0f;
    // Kept inactive until the rig's controller has been assigned, because the target change
    // reaches the rig by way of this camera controller.
    GameObject* cameraObject = Create("Camera", nullptr, false);
    cameraObject->AddComponent<Camera>();
    auto* camController = cameraObject->AddComponent<CamController>();
    camController->SetController(controller);
    cameraObject->SetActive(true);
    Activate();
    Step();

    // No frame is stepped between the change and the check: the teleport has to take place inside
    // the call itself.
    targets->NextTarget();
    EXPECT_EQ(Position(), Vector3(50, 0, 0));
}

// --- Offsets ----------------------------------------------------------------------------------------

TEST_F(MotionProvidersTest, RelativeOffsetTurnsAndScalesWithTheTarget) {
    // The large x is there to show that only the target's rotation and scale enter an offset, not
    // its position.
    Transform* target = Point(Vector3(100, 0, 0));
    target->SetRotation(Quat::Euler(0, 90, 0));
    target->SetLocalScale(Vector3(2, 2, 2));
    auto* offset = Provider<MotPosOffRelativeToTarget>();
    offset->target = target;
    // Scaling by 2 gives (0, 2, 2), then the yaw of 90 degrees carries +z onto +x, giving (2, 2,
    // 0).
    offset->offset = Vector3(0, 1, 1);
    ExpectNear(offset->GetPositionOffset(nullptr), Vector3(2, 2, 0));
}

// These offsets are captured lazily, so what matters is the state at the first query, not at
// creation or when the target is assigned.
TEST_F(MotionProvidersTest, StartOffsetsAreTakenAtTheFirstCallAndHeld) {
    Transform* camera = Point(Vector3(4, 0, 0));
    Transform* anchor = Point(Vector3(1, 0, 0));
    auto* fromTarget = Provider<MotPosOffStartOffsetFromTarget>();
    fromTarget->offsetObject = anchor;
    // Captured now, the offset is 4 - 2 = 2. Taken at assignment it would have been 4 - 1 = 3.
    anchor->SetPosition(Vector3(2, 0, 0)); // before the first call: counts
    EXPECT_EQ(fromTarget->GetPositionOffset(camera), Vector3(2, 0, 0));
    camera->SetPosition(Vector3(100, 0, 0));
    // Neither moving the camera nor swapping the target takes a new measurement; the first value
    // of 2 stays in force.
    fromTarget->SetTransform(Point(Vector3(-5, 0, 0)));
    EXPECT_EQ(fromTarget->GetPositionOffset(camera), Vector3(2, 0, 0));

    Transform* target = Point(Vector3(0, 0, 0));
    target->SetRotation(Quat::Euler(0, 90, 0));
    camera->SetPosition(Vector3(0, 0, 5));
    auto* relative = Provider<MotPosOffStartOffsetRelativeToTarget>();
    // The offset is held in the target's own frame. With the target at yaw 90, a world offset of
    // (0, 0, 5) is (-5, 0, 0) locally, and at yaw 180 that same local offset becomes (5, 0, 0) in
    // the world.
    relative->target = target;
    ExpectNear(relative->GetPositionOffset(camera), Vector3(0, 0, 5));
    // The target turns a further quarter: the framing turns with it.
    target->SetRotation(Quat::Euler(0, 180, 0));
    ExpectNear(relative->GetPositionOffset(camera), Vector3(5, 0, 0));
}

TEST_F(MotionProvidersTest, RotationOffsetsFromTheirTargets) {
    // Fixed when the component starts, toward the position provider on its own object.
    GameObject* looking = Create("Looking", nullptr, false);
    // Set while the object is inactive, since the direction is worked out once at start. From the
    // origin to (10, 0, 0) is +x, a yaw of 90 degrees.
    looking->AddComponent<MotPosGetTarget>()->currentTarget = Point(Vector3(10, 0, 0));
    auto* toward = looking->AddComponent<MotRotOffRelativeToTarget>();
    looking->SetActive(true);
    Step();
    ExpectSameRotation(toward->GetRotationOffset(nullptr), Quat::Euler(0, 90, 0));

    auto* alone = Provider<MotRotOffRelativeToTarget>();
    // The step lets the component start. With no sibling to supply a position it logs a warning
    // and falls back to no rotation at all.
    Step();
    ExpectSameRotation(alone->GetRotationOffset(nullptr), Quat::Identity);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no position provider"));

    // Taken at the first call, from the target's forward to the camera controller's forward.
    GameObject* cameraObject = Create("Camera", nullptr, false);
    cameraObject->transform()->SetRotation(Quat::Euler(0, 90, 0));
    cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<CamController>();
    cameraObject->SetActive(true);
    auto* start = Provider<MotRotOffStartOffsetRelativeToTarget>();
    // This target has no rotation, so the offset equals the camera's yaw of 90. Turning the camera
    // back afterwards must not change it, because it was captured by the first call.
    start->target = Point(Vector3(0, 0, 0));
    ExpectSameRotation(start->GetRotationOffset(nullptr), Quat::Euler(0, 90, 0));
    cameraObject->transform()->SetRotation(Quat::Identity);
    ExpectSameRotation(start->GetRotationOffset(nullptr), Quat::Euler(0, 90, 0));
}

// --- Rotation providers -----------------------------------------------------------------------------

TEST_F(MotionProvidersTest, LookAtTargetKeepsLevelUnlessTiltIsAllowed) {
    Transform* camera = Point(Vector3(0, 0, 0));
    camera->SetRotation(Quat::Euler(0, 30, 0));
    auto* look = Provider<MotRotGetLookAtTarget>();
    // Without tilt the height difference is dropped, leaving (0, 0, 10), which is straight ahead.
    // With tilt, 10 up over 10 forward is 45 degrees upward, and looking up is a negative pitch.
    look->target = Point(Vector3(0, 10, 10));
    ExpectSameRotation(look->GetTargetRotation(camera), Quat::Identity);
    look->allowTilt = true;
    ExpectSameRotation(look->GetTargetRotation(camera), Quat::Euler(-45, 0, 0));

    // Straight above and level: nothing to look along, so the present rotation stays.
    look->allowTilt = false;
    // Dropping the height from (0, 10, 0) leaves a zero vector, which has no direction to turn
    // towards.
    look->SetTransform(Point(Vector3(0, 10, 0)));
    ExpectSameRotation(look->GetTargetRotation(camera), Quat::Euler(0, 30, 0));

    auto* copy = Provider<MotRotGetTarget>();
    // The camera transform acts as the target to copy here, so the camera argument itself can be
    // null.
    copy->SetTransform(camera);
    ExpectSameRotation(copy->GetTargetRotation(nullptr), Quat::Euler(0, 30, 0));
}

// --- Followers --------------------------------------------------------------------------------------

TEST_F(MotionProvidersTest, PositionFollowersConvergeWithoutOvershoot) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
        // False where each step covers only a share of the remaining distance, which may leave a
        // small remainder; such a follower only has to end within 1e-4. The others must land on
        // the target exactly.
        bool arrivesExactly;
    };
    const Case cases[] = {
        {"smoothly", [](GameObject* o) { o->AddComponent<MotPosFolSmoothly>(); }, false},
        {"speed limit", [](GameObject* o) { o->AddComponent<MotPosFolWithSpeedLimit>(); }, true},
        {"curve",
         [](GameObject* o) {
             auto* f = o->AddComponent<MotPosFolWithCurve>();
             // The curve starts at 0.2 rather than 0, so the follower keeps some speed as the gap
             // closes and can actually arrive.
             f->followCurve = Curve::Linear(0, 0.2f, 1, 1);
             f->maxDistance = 3.0f;
         },
         true},
    };
    const Vector3 target(10, 0, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a rig of its own, built inactive so that target and follower are complete
        // before the first frame.
        GameObject* root = Create("CaseRig", nullptr, false);
        root->AddComponent<MotionController>();
        GameObject* method = Create("Follow", root->transform());
        method->AddComponent<MotionMethod>();
        method->AddComponent<MotPosGetTarget>()->currentTarget = Point(target);
        c.add(method);
        root->SetActive(true);

        float last = Vec::Distance(root->transform()->Position(), target);
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            Vector3 p = root->transform()->Position();
            float distance = Vec::Distance(p, target);
            // The small allowance covers float rounding only; real movement away from the target
            // still fails.
            ASSERT_LE(distance, last + 1e-6f) << "frame " << frame;
            // Still on the near side of the target along the way in.
            ASSERT_GE(Vec::Dot(target - p, target), -1e-4f) << "frame " << frame;
            last = distance;
        }
        if (c.arrivesExactly) {
            EXPECT_EQ(root->transform()->Position(), target);
        } else {
            EXPECT_LT(last, 1e-4f);
        }
        // Removed before the next case, so the steps that follow do not drive an old rig as well.
        Object::DestroyImmediate(root);
    }
}

// Watches the turn in two ways, because the remaining angle is positive on either side of the
// goal: it must not grow, and the yaw must rise without passing 90. The closing check takes the
// absolute dot product, as a quaternion and its negation are the same rotation.
TEST_F(MotionProvidersTest, RotationFollowerTurnsAtMostToTheDesiredRotation) {
    GameObject* method = Create("Turn", rig->transform());
    method->AddComponent<MotionMethod>();
    method->AddComponent<MotRotGetStatic>()->rotation = Vector3(0, 90, 0);
    auto* smooth = method->AddComponent<MotRotFolSmoothly>();
    // A value of 0.2 at the low end keeps the turn going when little difference is left. With 0
    // there, the speed would fade out before arrival.
    smooth->smoothingCurve = Curve::Linear(0, 0.2f, 1, 1);
    Activate();
    float last = 90.0f;
    float lastYaw = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        float remaining = Quat::Angle(Rotation(), Quat::Euler(0, 90, 0));
        ASSERT_LE(remaining, last + 1e-3f) << "frame " << frame;
        float yaw = Quat::ToEuler(Rotation()).y;
        ASSERT_GE(yaw, lastYaw - 1e-3f) << "frame " << frame;
        ASSERT_LE(yaw, 90.0f + 1e-3f) << "frame " << frame;
        last = remaining;
        lastYaw = yaw;
    }
    // Arrived: the desired rotation itself, not a slerp one step short of it.
    EXPECT_GT(std::fabs(Quat::Dot(Rotation(), Quat::Euler(0, 90, 0))), 1.0f - 1e-6f);
}

TEST_F(MotionProvidersTest, RotationFollowerSpeedGrowsWithTheDifference) {
    Transform* camera = Point(Vector3(0, 0, 0));
    auto* smooth = Provider<MotRotFolSmoothly>();
    // Input and output are equal on this curve, so the share of the difference range is directly
    // the share of the base speed.
    smooth->smoothingCurve = Curve::Linear(0, 0, 1, 1);
    const float dt = 0.1f;
    // A difference of maxDifference or more turns at the full base speed: 3 degrees in 0.1 s.
    Quaternion far = smooth->GetFollowRotation(camera, Quat::Euler(0, 60, 0), dt);
    EXPECT_NEAR(Quat::ToEuler(far).y, 3.0f, 1e-3f);
    // Half of maxDifference turns at half the speed.
    Quaternion near = smooth->GetFollowRotation(camera, Quat::Euler(0, 15, 0), dt);
    EXPECT_NEAR(Quat::ToEuler(near).y, 1.5f, 1e-3f);
    // Equal bounds read the curve at 0: no turn at all here.
    smooth->minDifference = smooth->maxDifference = 10.0f;
    ExpectSameRotation(smooth->GetFollowRotation(camera, Quat::Euler(0, 15, 0), dt), Quat::Identity);

    // The desired rotation is ignored: 90 degrees per second over 0.5 s is a turn of 45. It is
    // multiplied on the right, so it goes around the camera's own y axis, which the roll of 90 has
    // moved off world up.
    auto* spin = Provider<MotRotFolRotateContinuously>();
    spin->rotationEulerPerSecond = Vector3(0, 90, 0);
    camera->SetRotation(Quat::Euler(0, 0, 90));
    ExpectSameRotation(spin->GetFollowRotation(camera, Quat::Identity, 0.5f),
                       Quat::Euler(0, 0, 90) * Quat::Euler(0, 45, 0));
}

TEST_F(MotionProvidersTest, FollowerEdgeSteps) {
    Transform* camera = Point(Vector3(0.1f, 0.2f, 0.3f));
    // Values such as 0.1 and 0.7 have no exact float form, so adding the difference to the start
    // could miss the goal by a bit. The exact comparisons demand the desired position itself on
    // arrival.
    const Vector3 desired(0.7f, -0.3f, 0.9f);
    const Vector3 present = camera->Position();

    auto* smooth = Provider<MotPosFolSmoothly>();
    EXPECT_EQ(smooth->GetFollowPosition(camera, desired, 1.0f / 8.0f), desired);
    EXPECT_EQ(smooth->GetFollowPosition(camera, desired, 0.0f), present);
    // A negative speed leaves this follower in place, whereas the speed-limited one below moves
    // backwards.
    smooth->smoothingSpeed = -1.0f;
    EXPECT_EQ(smooth->GetFollowPosition(camera, desired, 0.1f), present);

    auto* limited = Provider<MotPosFolWithSpeedLimit>();
    // The goal is about 0.985 away, and the default speed, 4 units in 0.5 s by the next check,
    // allows 8 in one second, so the step ends on the goal instead of passing it.
    EXPECT_EQ(limited->GetFollowPosition(camera, desired, 1.0f), desired);
    ExpectNear(limited->GetFollowPosition(camera, present + Vector3(10, 0, 0), 0.5f),
               present + Vector3(4, 0, 0));
    // A negative step moves away.
    limited->maxSpeed = -2.0f;
    ExpectNear(limited->GetFollowPosition(camera, present + Vector3(10, 0, 0), 0.5f),
               present - Vector3(1, 0, 0));

    // Rigid following has no notion of time, so even a step of 0 seconds arrives.
    EXPECT_EQ(Provider<MotPosFolRigidly>()->GetFollowPosition(camera, desired, 0.0f), desired);

    // A zero range reads the curve at 1 instead of 0 / 0.
    auto* curve = Provider<MotPosFolWithCurve>();
    // The curve is 0 at its start and 2 at its end, so any movement at all shows that it was read
    // at the end.
    curve->followCurve = Curve::Linear(0, 0, 1, 2);
    curve->maxDistance = 0.0f;
    Vector3 stepped = curve->GetFollowPosition(camera, present + Vector3(10, 0, 0), 0.1f);
    ASSERT_TRUE(IsFinite(stepped));
    ExpectNear(stepped, present + Vector3(1, 0, 0));
}

// The follower takes its angle from where the camera is now, so the loop feeds each result back as
// the next position. The desired position passed in has no effect; only centre, radius and axis
// count.
TEST_F(MotionProvidersTest, OrbitKeepsItsAngleAndTurnsOn) {
    const Vector3 center(1, 2, 3);
    Transform* camera = Point(center + Vector3(5, 0, 0));
    auto* orbit = Provider<MotPosFolOrbitAroundTarget>();
    orbit->target = Point(center);
    orbit->radius = 5.0f;
    for (int i = 0; i < 60; ++i)
        camera->SetPosition(orbit->GetFollowPosition(camera, Vector3(0.0f), 1.0f / 60.0f));
    // One second of turning adds 30 degrees: 5 * cos 30 = 4.330 on x and -5 * sin 30 = -2.5 on z.
    // The wide tolerance allows for rounding over 60 steps.
    ExpectNear(camera->Position(), center + Vector3(4.330f, 0.0f, -2.5f), 1e-2f);
    EXPECT_NEAR(orbit->_rotation, 30.0f, 0.05f);

    // Off the circle: pulled onto the radius in the orbit plane, at its present angle.
    camera->SetPosition(center + Vector3(0, 7, 20));
    // The height of 7 lies along the axis and is dropped, leaving (0, 0, 20), which is shortened
    // to the radius of 5. A zero time step keeps the turn out of the result.
    Vector3 p = orbit->GetFollowPosition(camera, Vector3(0.0f), 0.0f);
    ExpectNear(p, center + Vector3(0, 0, 5), 1e-3f);

    // An axis along world forward is corrected so the circle exists.
    orbit->normalVector = Vector3(0, 0, 1);
    Vector3 q = orbit->GetFollowPosition(camera, Vector3(0.0f), 0.0f);
    EXPECT_TRUE(IsFinite(q));
    // The correction is written back to the public field, so a caller reading the axis afterwards
    // sees the nudged value.
    EXPECT_EQ(orbit->normalVector, Vector3(0, 0.001f, 1));
}

// --- Restrictions -----------------------------------------------------------------------------------

TEST_F(MotionProvidersTest, PositionLimitsClampEachAxisMaximumLast) {
    auto* box = Provider<CamLimitPosition>();
    box->setMinX = true;
    box->minX = 5.0f;
    box->setMaxX = true;
    box->maxX = 3.0f; // crossed bounds: the maximum wins
    box->setMinY = true;
    box->minY = -1.0f;
    box->setMaxZ = true;
    box->maxZ = 2.0f;
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // With crossed bounds x goes up to 5 and then down to 3, whatever the input. Y has only a
    // minimum and z only a maximum, so 7 and -9 pass through on their open sides.
    const Case cases[] = {
        {{0, 0, 0}, {3, 0, 0}},
        {{10, -5, 9}, {3, -1, 2}},
        {{4, 7, -9}, {3, 7, -9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box->ClampPosition(c.in), c.out);
}

// Points inside the sphere or exactly on it come back unchanged. One outside keeps its direction
// from the centre: (0, 0, -10) is cut to length 2, giving (1, 0, -2).
TEST_F(MotionProvidersTest, DistanceLimitPullsBackOntoTheSphere) {
    auto* leash = Provider<CamLimitDistanceFromTarget>();
    leash->targetObject = Point(Vector3(1, 0, 0));
    leash->maxRadius = 2.0f;
    EXPECT_EQ(leash->ClampPosition(Vector3(3, 0, 0)), Vector3(3, 0, 0)); // exactly on it
    EXPECT_EQ(leash->ClampPosition(Vector3(1, 1, 0)), Vector3(1, 1, 0));
    ExpectNear(leash->ClampPosition(Vector3(1, 0, -10)), Vector3(1, 0, -2));
    // A radius of 0 is a valid limit that collapses every position onto the target.
    leash->maxRadius = 0.0f;
    EXPECT_EQ(leash->ClampPosition(Vector3(5, 5, 5)), Vector3(1, 0, 0));
}

// Limits act on angles read in the range 0 to 360, so a small negative angle counts as a large
// positive one. Bounds have to be chosen with that in mind.
TEST_F(MotionProvidersTest, EulerLimitsCompareAnglesBetweenZeroAnd360) {
    auto* limit = Provider<CamLimitRotationEuler>();
    limit->setMaxX = true;
    limit->maxX = 30.0f;
    // A pitch of -10 reads as 350: above the maximum.
    ExpectSameRotation(limit->ClampRotation(Quat::Euler(-10, 0, 0)), Quat::Euler(30, 0, 0));
    ExpectSameRotation(limit->ClampRotation(Quat::Euler(20, 40, 0)), Quat::Euler(20, 40, 0));
    // A lower bound below 0 never applies.
    limit->setMaxX = false;
    limit->setMinY = true;
    // A yaw of -30 reads as 330, well above -20, and no angle in that range can fall below a
    // negative bound.
    limit->minY = -20.0f;
    ExpectSameRotation(limit->ClampRotation(Quat::Euler(0, -30, 0)), Quat::Euler(0, -30, 0));
    limit->minY = 50.0f;
    ExpectSameRotation(limit->ClampRotation(Quat::Euler(0, 10, 0)), Quat::Euler(0, 50, 0));
}

// --- Curve transitions ------------------------------------------------------------------------------

TEST_F(MotionProvidersTest, CurveTransitionsBlendUnclampedAndEndExactly) {
    auto* position = Provider<CamTransitionPositionWithCurve>();
    position->Duration = 2.0f;
    // not
    position->TransitionCurve =
        Curve({Keyframe{0, 0.2f, 0, 0}, Keyframe{0.5f, 1.5f, 0, 0}, Keyframe{1, 1, 0, 0}});
    const Vector3 a(0, 0, 0);
    const Vector3 b(10, 0, 0);
    // At the start the curve is already at 0.2, so the blend is 2 of 10 along. Half of the 2 s
    // duration reads the key at 0.5, whose 1.5 carries the position past the end to 15.
    ExpectNear(position->GetPosition(a, b, 0.0f), Vector3(2, 0, 0));
    EXPECT_FALSE(position->IsFinished());
    ExpectNear(position->GetPosition(a, b, 1.0f), Vector3(15, 0, 0)); // overshoots
    // At the end the target value itself is returned, not a blend that could be off by rounding.
    EXPECT_EQ(position->GetPosition(Vector3(0.1f), Vector3(0.7f), 2.0f), Vector3(0.7f));
    EXPECT_TRUE(position->IsFinished());
    position->Reset();
    EXPECT_FALSE(position->IsFinished());
    // A duration of 0 must finish on the first call and return the end position, without dividing
    // the time by 0.
    position->Duration = 0.0f;
    EXPECT_EQ(position->GetPosition(a, b, 0.0f), b);
    EXPECT_TRUE(position->IsFinished());

    auto* rotation = Provider<CamTransitionRotationWithCurve>();
    Quaternion end = Quat::Euler(0, 90, 0);
    // Duration and curve are left at their defaults, which put time 0.5 halfway through the turn
    // of 90 degrees.
    ExpectSameRotation(rotation->GetRotation(Quat::Identity, end, 0.5f), Quat::Euler(0, 45, 0));
    EXPECT_FALSE(rotation->IsFinished());
    // Compared exactly, component by component, so the end rotation must be passed through rather
    // than rebuilt by a blend.
    EXPECT_EQ(rotation->GetRotation(Quat::Identity, end, 1.0f), end);
    EXPECT_TRUE(rotation->IsFinished());
}

} // namespace
