#include "framework/CameraSystem/CamController.h"
#include "framework/CameraSystem/CameraShake.h"

#include "CameraRigFixture.h"

#include "framework/FrameworkRegistration.h"

#include "engine/content/Content.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistration.h"

#include <cmath>
#include <memory>

using namespace Tallowmere::Engine;
using namespace Tallowmere::CameraSystem;
using Tallowmere::Testing::CameraRigFixture;
using Tallowmere::Testing::ExpectNear;
using Tallowmere::Testing::ExpectSameRotation;

namespace {

// --- Camera controller ------------------------------------------------------------------------------

class CamControllerTest : public CameraRigFixture {};

TEST_F(CamControllerTest, NamesTheAuthoredCameraOrTheOneOnItsObject) {
    GameObject* authored = Create("Authored");
    auto* authoredCamera = authored->AddComponent<Camera>();
    // Built inactive so that mainCamera is set before activation. First has a camera of its own as
    // well, so the test shows that the authored field wins over it.
    GameObject* first = Create("First", nullptr, false);
    first->AddComponent<Camera>();
    auto* controllerWithField = first->AddComponent<CamController>();
    controllerWithField->mainCamera = authoredCamera;
    first->SetActive(true);
    EXPECT_EQ(CamController::I.Get(), controllerWithField);
    EXPECT_EQ(CamController::MainCamera(), authoredCamera);

    // A second controller is a duplicate and keeps nothing.
    GameObject* second = Create("Second", nullptr, false);
    second->AddComponent<Camera>();
    second->AddComponent<CamController>();
    second->SetActive(true);
    EXPECT_EQ(CamController::MainCamera(), authoredCamera);

    // Once the first is gone the next one takes over with the camera on its own object.
    Object::DestroyImmediate(first);
    // Third leaves mainCamera unset, which makes the controller fall back to the Camera on the
    // same object.
    GameObject* third = Create("Third", nullptr, false);
    auto* ownCamera = third->AddComponent<Camera>();
    third->AddComponent<CamController>();
    third->SetActive(true);
    EXPECT_EQ(CamController::MainCamera(), ownCamera);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

// The camera is a child of the rig, so it would read (3, 0, 0) even if the rig had been moved. The
// check that the rig is still at the origin tells the two cases apart.
TEST_F(CamControllerTest, MotionCanTargetTheCameraItself) {
    GameObject* cameraObject = Create("MainCamera", rig->transform());
    auto* camera = cameraObject->AddComponent<Camera>();
    auto* camController = rig->AddComponent<CamController>();
    camController->mainCamera = camera;
    camController->motionTargetsCamera = true;
    camController->SetController(controller);
    AddMethod("Tail", Vector3(3, 0, 0));
    Activate();
    EXPECT_EQ(controller->TargetTransform.Get(), cameraObject->transform());
    Step();
    ExpectNear(cameraObject->transform()->Position(), Vector3(3, 0, 0));
    ExpectNear(rig->transform()->Position(), Vector3(0, 0, 0));
}

TEST_F(CamControllerTest, ItsMotionControllerIsAuthoredInContent) {
    RegisterRenderTypes(TypeRegistry::Global());
    Tallowmere::RegisterFrameworkTypes(TypeRegistry::Global());
    auto files = std::make_shared<MemoryContentFiles>();
    files->Add("rig.json", R"({"template": {"name": "CameraRig", "components": [
        {"$type": "MotionController", "$id": "motion"},
        {"$type": "CamController", "mainCamera": {"$ref": "camera"}, "Controller": {"$ref": "motion"},
         "motionTargetsCamera": true}],
      "children": [{"$id": "cameraObject", "name": "Main Camera", "components": [{"$type": "Camera", "$id": "camera"}]}]}})");
    ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files));
    GameObject* authored = InstantiateTemplate("rig.json");
    ContentLibrary::SetMain(nullptr);
    ASSERT_TRUE(authored);
    auto* camController = authored->GetComponent<CamController>();
    auto* motion = authored->GetComponent<MotionController>();
    EXPECT_EQ(camController->Controller().Get(), motion);
    EXPECT_EQ(motion->TargetTransform.Get(), authored->transform()->Find("Main Camera"))
        << "the option that needs the controller works from content";
}

// Even with motionTargetsCamera set, the motion target falls back to the rig when there is no
// camera.
TEST_F(CamControllerTest, WithoutACameraItReportsAndLeavesTheRigAlone) {
    auto* camController = rig->AddComponent<CamController>();
    camController->motionTargetsCamera = true;
    camController->SetController(controller);
    Activate();
    EXPECT_EQ(CamController::MainCamera(), nullptr);
    EXPECT_EQ(controller->TargetTransform.Get(), rig->transform());
    ASSERT_EQ(log.Count(LogLevel::Error, "Camera Controller could not find the main camera!"), 1);
    for (const LogEntry& entry : log.entries) {
        if (entry.level == LogLevel::Error) {
            EXPECT_EQ(entry.context, "Rig");
        }
    }
}

// --- Camera shake -----------------------------------------------------------------------------------

class CameraShakeTest : public CameraRigFixture {
protected:
    CameraShakeTest() {
        CameraShake::constantShake = false;
        // The camera hangs off a turned, moving rig at a local rest pose of its own.
        rig->transform()->SetPositionAndRotation(Vector3(10, 0, 0), Quat::Euler(0, 90, 0));
        cameraObject = Create("MainCamera", rig->transform());
        camera = cameraObject->transform();
        camera->SetLocalPositionAndRotation(restPosition, restRotation);
        shake = Create("Shake")->AddComponent<CameraShake>();
        shake->cameraTransform = camera;
        // At 60 frames a second 0.2 s is 12 frames, the measure for the step counts in the tests
        // below.
        shake->duration = 0.2f;
        shake->magnitude = 0.5f;
        shake->rotMagnitude = 4.0f;
        shake->constantShakeMagnitude = 0.25f;
        shake->perlinMover = 3.0f;
        Activate();
    }
    ~CameraShakeTest() override { CameraShake::constantShake = false; }

    void ExpectAtRest() {
        EXPECT_EQ(camera->LocalPosition(), restPosition);
        EXPECT_EQ(camera->LocalRotation(), restRotation);
    }
    // Each axis of the local position within `amplitude` of the rest position.
    void ExpectAroundRest(float amplitude) {
        Vector3 offset = camera->LocalPosition() - restPosition;
        EXPECT_LE(std::fabs(offset.x), amplitude + 1e-5f);
        EXPECT_LE(std::fabs(offset.y), amplitude + 1e-5f);
        EXPECT_LE(std::fabs(offset.z), amplitude + 1e-5f);
    }

    const Vector3 restPosition{0, 2, -6};
    const Quaternion restRotation = Quat::Euler(15, 0, 0);
    GameObject* cameraObject = nullptr;
    Transform* camera = nullptr;
    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, APositionShakeJoltsAroundTheRestPoseAndReturnsToIt) {
    shake->Shake();
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_NE(camera->LocalPosition(), restPosition); // the first step runs within the call
    // Checks before stepping, so the jolt made inside Shake() is covered too. Twenty frames are
    // about 0.33 s, past the 0.2 s duration.
    for (int i = 0; i < 20; ++i) {
        ExpectAroundRest(0.5f);
        Step();
    }
    EXPECT_FALSE(shake->IsShaking());
    ExpectAtRest();
}

TEST_F(CameraShakeTest, AZeroLengthShakeChangesNothing) {
    shake->Shake(0.0f, 3.0f);
    EXPECT_FALSE(shake->IsShaking());
    ExpectAtRest();
}

// The second shake begins while the camera is off its rest position. If it took that pose as its
// own rest, the camera would end up displaced, so the rest pose has to be the one from before the
// first shake. The bound of 1.0 is the larger magnitude, not the sum of 1.5.
TEST_F(CameraShakeTest, OverlappingShakesShareOneRestPose) {
    shake->Shake(0.2f, 0.5f);
    Step(2);
    shake->Shake(0.1f, 1.0f); // starts on an already shaken pose
    shake->ShakeRotation();
    Step(3);
    ExpectAroundRest(1.0f);
    // The short one ends first; the pose comes back only with the last.
    Step(4);
    // Seven frames after its start the 0.1 s shake is over, while the 0.2 s shake has run 9 of its
    // 12 frames.
    EXPECT_TRUE(shake->IsShaking());
    Step(10);
    EXPECT_FALSE(shake->IsShaking());
    ExpectAtRest();
}

TEST_F(CameraShakeTest, ARotationShakeTiltsTheChildLocallyWithoutRoll) {
    shake->ShakeRotation();
    Quaternion rigRotation = rig->transform()->Rotation();
    for (int i = 0; i < 8; ++i) {
        Step();
        // The tilt relative to rest, in the camera's own frame. Euler angles may come back as 0 to
        // 360, so values above 180 are shifted: 358 becomes -2 and can be compared with the limit
        // of 4 degrees.
        Vector3 tilt = Quat::ToEuler(Quat::Inverse(restRotation) * camera->LocalRotation());
        float pitch = tilt.x > 180.0f ? tilt.x - 360.0f : tilt.x;
        float yaw = tilt.y > 180.0f ? tilt.y - 360.0f : tilt.y;
        float roll = tilt.z > 180.0f ? tilt.z - 360.0f : tilt.z;
        EXPECT_LE(std::fabs(pitch), 4.0f + 1e-3f);
        EXPECT_LE(std::fabs(yaw), 4.0f + 1e-3f);
        EXPECT_NEAR(roll, 0.0f, 1e-3f);
        EXPECT_EQ(camera->LocalPosition(), restPosition);
    }
    ExpectSameRotation(rig->transform()->Rotation(), rigRotation);
    Step(10);
    ExpectAtRest();
}

// With perlinMover at zero the tilt made within the call must not change from frame to frame. Five
// frames are well inside the one-second duration.
TEST_F(CameraShakeTest, WithoutNoiseMovementTheTiltHolds) {
    shake->perlinMover = 0.0f;
    shake->ShakeRotation(1.0f, 5.0f);
    Quaternion first = camera->LocalRotation();
    EXPECT_NE(first, restRotation);
    Step(5);
    EXPECT_EQ(camera->LocalRotation(), first);
}

// The second call must not need a second stop. Thirty frames are 0.5 s, more than the 0.2 s
// duration, so the shake is shown not to be timed.
TEST_F(CameraShakeTest, ConstantShakesRunUntilStoppedThenReturn) {
    shake->ConstantShake();
    shake->ConstantShake();
    Step(30);
    EXPECT_TRUE(shake->IsShaking());
    ExpectAroundRest(0.25f);
    CameraShake::StopConstantShake();
    Step();
    EXPECT_FALSE(shake->IsShaking());
    ExpectAtRest();
}

// At a time scale of zero scaled time stands still, so a shake that counted it would not end
// within the 20 frames.
TEST_F(CameraShakeTest, TimedShakesRunOnRealTime) {
    Time::SetTimeScale(0.0f);
    shake->Shake();
    shake->ShakeRotation();
    Step(20);
    EXPECT_FALSE(shake->IsShaking());
    ExpectAtRest();
    Time::SetTimeScale(1.0f);
}

TEST_F(CameraShakeTest, DisablingOrDeactivatingPutsTheCameraBackAtOnce) {
    struct Case {
        const char* name;
        void (*stop)(CameraShake*);
        void (*resume)(CameraShake*);
    };
    const Case cases[] = {
        {"component disabled", [](CameraShake* s) { s->SetEnabled(false); },
         [](CameraShake* s) { s->SetEnabled(true); }},
        {"object deactivated", [](CameraShake* s) { s->gameObject()->SetActive(false); },
         [](CameraShake* s) { s->gameObject()->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five-second shakes have most of their time left after three frames, so it is the stop
        // that ends them.
        shake->Shake(5.0f, 1.0f);
        shake->ShakeRotation(5.0f, 3.0f);
        shake->ConstantShake();
        Step(3);
        c.stop(shake);
        EXPECT_FALSE(shake->IsShaking());
        ExpectAtRest();
        Step(3);
        ExpectAtRest();
        c.resume(shake);
        CameraShake::constantShake = false;
    }
}

// The transform is removed after activation, so the calls themselves have to check for it, with
// one warning from each of the two. ConstantShake must also leave the static flag unset.
TEST_F(CameraShakeTest, WithoutACameraTransformItWarnsAndDoesNothing) {
    shake->cameraTransform = nullptr;
    shake->Shake();
    shake->ConstantShake();
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_FALSE(CameraShake::constantShake);
    EXPECT_EQ(log.Count(LogLevel::Warning, "CameraShake on Shake has no camera transform to shake!"), 2);
    ExpectAtRest();
}

} // namespace
