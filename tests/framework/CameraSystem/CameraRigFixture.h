#pragma once
// A camera rig built inactive, as a scene would be, and activated once its parts are in place.

#include "framework/CameraSystem/MotionController.h"
#include "framework/CameraSystem/MotionMethod.h"
#include "framework/CameraSystem/MotionTransition.h"
#include "framework/CameraSystem/Providers/MotPosGetTarget.h"
#include "framework/CameraSystem/Providers/MotRotGetStatic.h"
#include "framework/Core/PlayerPose.h"

#include "engine/core/QuaternionMath.h"
#include "engine/core/VectorMath.h"

#include "tests/support/WorldFixture.h"

#include <string>

namespace Tallowmere::Testing {

class CameraRigFixture : public WorldFixture {
protected:
    CameraRigFixture() {
        Core::PlayerPose::Reset();
        rig = Create("Rig", nullptr, false);
        controller = rig->AddComponent<CameraSystem::MotionController>();
    }
    ~CameraRigFixture() override { Core::PlayerPose::Reset(); }

    // A point in the world that providers can aim at.
    Engine::Transform* Point(const Engine::Vector3& at, const char* name = "Point") {
        Engine::GameObject* object = Create(name);
        object->transform()->SetPosition(at);
        return object->transform();
    }

    // A method on a child of the rig that aims at a fixed point with a fixed rotation (Euler degrees).
    CameraSystem::MotionMethod* AddMethod(const std::string& identifier, const Engine::Vector3& at,
                                          const Engine::Vector3& euler = Engine::Vector3(0.0f)) {
        Engine::GameObject* object = Create(identifier.c_str(), rig->transform());
        auto* method = object->AddComponent<CameraSystem::MotionMethod>();
        method->SetIdentifier(identifier);
        object->AddComponent<CameraSystem::MotPosGetTarget>()->currentTarget = Point(at, "Aim");
        object->AddComponent<CameraSystem::MotRotGetStatic>()->rotation = euler;
        return method;
    }

    CameraSystem::MotionTransition* AddTransition(const std::string& identifier) {
        Engine::GameObject* object = Create(identifier.c_str(), rig->transform());
        auto* transition = object->AddComponent<CameraSystem::MotionTransition>();
        transition->SetIdentifier(identifier);
        return transition;
    }

    void Activate() { rig->SetActive(true); }
    Engine::Vector3 Position() const { return rig->transform()->Position(); }
    Engine::Quaternion Rotation() const { return rig->transform()->Rotation(); }

    Engine::GameObject* rig = nullptr;
    CameraSystem::MotionController* controller = nullptr;
};

inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation (q and -q count as equal), within `degrees`.
inline void ExpectSameRotation(const Engine::Quaternion& actual, const Engine::Quaternion& expected,
                               float degrees = 0.01f) {
    EXPECT_LE(Engine::Quat::Angle(actual, expected), degrees);
}

} // namespace Tallowmere::Testing
