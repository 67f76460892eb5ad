// Camera conversions between screen, viewport and world points (pixels, origin bottom left, depth
// along the view axis), and which camera is the main one.

#include "engine/core/QuaternionMath.h"
#include "tests/engine/render/RenderFixture.h"

#include <gmock/gmock.h>

namespace Tallowmere::Testing {
namespace {

using namespace Tallowmere::Engine;

class CameraTest : public RenderFixture {
protected:
    Camera* At(const Vector3& position, const Vector3& euler, bool orthographic = false) {
        GameObject* object = Create("Camera");
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        auto* camera = object->AddComponent<Camera>();
        camera->orthographic = orthographic;
        return camera;
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, WorldToScreenKnownPoints) {
    // 540 x 960, a camera at the origin looking along +z with a 90 degree vertical field of view: at
    // depth 10 the screen spans y -10..10 and x -5.625..5.625.
    Camera* camera = At({0, 0, 0}, {0, 0, 0});
    camera->fieldOfView = 90.0f;
    struct Case {
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {{0, 0, 10}, {270, 480, 10}},
        {{0, 10, 10}, {270, 960, 10}},
        {{-5.625f, -10, 10}, {0, 0, 10}},
        {{2.8125f, 0, 5}, {540, 480, 5}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-3f);
    }
}

TEST_F(CameraTest, PointBehindHasNegativeDepth) {
    Camera* camera = At({0, 0, 0}, {0, 0, 0});
    EXPECT_LT(camera->WorldToScreenPoint({1, 2, -4}).z, 0.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint({1, 2, -4}).z, -4.0f, 1e-4f);
    // A point in the camera's own plane stays finite.
    Vector3 side = camera->WorldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(side.x) && std::isfinite(side.y));
}

TEST_F(CameraTest, RoundTripsForTurnedCameras) {
    struct Case {
        Vector3 position, euler;
        bool orthographic;
    } cases[] = {
        {{0, 10, -8}, {50, 0, 0}, false},
        {{3, 2, 1}, {10, 135, 5}, false},
        {{0, 20, 0}, {90, 0, 0}, true},
        {{-4, 5, 6}, {30, -60, 0}, true},
    };
    for (const Case& c : cases) {
        Camera* camera = At(c.position, c.euler, c.orthographic);
        for (Vector3 screen :
             {Vector3(0, 0, 1), Vector3(270, 480, 12.5f), Vector3(540, 960, 3), Vector3(100, 700, 40)}) {
            Vector3 world = camera->ScreenToWorldPoint(screen);
            ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-2f);
            // The depth is the distance along the view axis.
            EXPECT_NEAR(glm::dot(world - c.position, camera->transform()->Forward()), screen.z, 1e-3f);
        }
        camera->gameObject()->SetActive(false);
    }
}

TEST_F(CameraTest, ScreenPointToRay) {
    Camera* camera = At({0, 10, -10}, {45, 0, 0});
    Ray centre = camera->ScreenPointToRay(Vector2(270, 480));
    ExpectNear(centre.direction, camera->transform()->Forward());
    // The ray starts on the near plane and passes through every depth's world point.
    Ray corner = camera->ScreenPointToRay(Vector2(0, 960));
    EXPECT_NEAR(glm::dot(corner.origin - camera->transform()->Position(), camera->transform()->Forward()),
                camera->nearClipPlane, 1e-4f);
    Vector3 far = camera->ScreenToWorldPoint({0, 960, 25});
    ExpectNear(glm::normalize(far - corner.origin), corner.direction);
    // Orthographic rays are parallel.
    camera->orthographic = true;
    ExpectNear(camera->ScreenPointToRay(Vector2(10, 20)).direction, camera->transform()->Forward());
    // A ray down the screen's centre from above hits the ground at the look-at point.
    camera->orthographic = false;
    Ray down = camera->ScreenPointToRay(Vector2(270, 480));
    float t = -down.origin.y / down.direction.y;
    ExpectNear(down.GetPoint(t), {0, 0, 0}, 1e-3f);
}

TEST_F(CameraTest, FollowsTheScreenSize) {
    Camera* camera = At({0, 0, 0}, {0, 0, 0});
    Screen::SetSize(1000, 500);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 3}), {500, 250, 3});
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* other = At({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* main = At({0, 0, 0}, {0, 0, 0});
    main->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    other->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), other);
    main->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), other); // enabled first
    Object::Destroy(other->gameObject());
    Step();
    EXPECT_EQ(Camera::Main(), main);
    EXPECT_THAT(Camera::AllCameras(), ::testing::ElementsAre(main));
}

} // namespace
} // namespace Tallowmere::Testing
