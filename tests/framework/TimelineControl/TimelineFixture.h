#pragma once
// A camera rig as the timed actions expect it: the camera controller on the rig's object, with the
// rig's one motion method and its target-switching position provider beside it (aiming at "Runner"
// first, then "Finish"), the camera moved by the motion controller itself; and a timeline with its
// driver on an object of its own, filled by the test and then activated.

#include "framework/CameraSystem/CamController.h"
#include "framework/CameraSystem/MotionController.h"
#include "framework/CameraSystem/MotionMethod.h"
#include "framework/CameraSystem/Providers/MotPosGetTarget.h"
#include "framework/CameraSystem/Providers/MotPosOff.h"
#include "framework/TimelineControl/CountdownCondition.h"
#include "framework/TimelineControl/NextCameraTarget.h"
#include "framework/TimelineControl/RotateAround.h"
#include "framework/TimelineControl/TimelineController.h"
#include "framework/TimelineControl/TimelineDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include "tests/support/WorldFixture.h"

#include <memory>

namespace Tallowmere::Testing {

class TimelineFixture : public WorldFixture {
protected:
    TimelineFixture() {
        runner = Point("Runner", {0.0f, 0.0f, 0.0f});
        finish = Point("Finish", {0.0f, 0.0f, 50.0f});
        Engine::GameObject* rig = Create("Rig", nullptr, false);
        camera = Create("MainCamera", rig->transform())->AddComponent<Engine::Camera>();
        controller = rig->AddComponent<CameraSystem::MotionController>();
        rig->AddComponent<CameraSystem::MotionMethod>()->SetIdentifier("Follow");
        aim = rig->AddComponent<CameraSystem::MotPosGetTarget>();
        aim->currentTarget = runner;
        aim->otherTargets = {finish};
        rig->AddComponent<CameraSystem::MotPosOff>()->offset = {0.0f, 2.0f, -6.0f};
        auto* cam = rig->AddComponent<CameraSystem::CamController>();
        cam->mainCamera = camera;
        cam->motionTargetsCamera = true;
        cam->SetController(controller);
        rig->SetActive(true);
        Step();

        timelineObject = Create("Timeline", nullptr, false);
        timeline = timelineObject->AddComponent<TimelineControl::TimelineController>();
        driver = timelineObject->AddComponent<TimelineControl::TimelineDriver>();
    }

    Engine::Transform* Point(const char* name, const Engine::Vector3& at) {
        Engine::GameObject* object = Create(name);
        object->transform()->SetPosition(at);
        return object->transform();
    }
    // A group with an optional countdown; its actions are added to the returned group.
    TimelineControl::TimedActionGroup& Group(float countdown = -1.0f, bool finishFirst = false) {
        TimelineControl::TimedActionGroup& group = timeline->TimedActionGroups.emplace_back();
        group.FinishThisBeforeStartingNext = finishFirst;
        if (countdown >= 0.0f) {
            auto condition = std::make_unique<TimelineControl::CountdownCondition>();
            condition->CountdownTime = countdown;
            group.Condition = std::move(condition);
        }
        return group;
    }
    template <class T>
    T* Action(TimelineControl::TimedActionGroup& group, const char* name) {
        auto* action = Create(name)->AddComponent<T>();
        group.TimedActions.emplace_back(action);
        return action;
    }
    Engine::Vector3 CameraPosition() const { return camera->transform()->Position(); }
    bool Overridden() const { return controller->isCameraMovementOverriden; }

    Engine::Transform* runner = nullptr;
    Engine::Transform* finish = nullptr;
    Engine::Camera* camera = nullptr;
    CameraSystem::MotionController* controller = nullptr;
    CameraSystem::MotPosGetTarget* aim = nullptr;
    Engine::GameObject* timelineObject = nullptr;
    TimelineControl::TimelineController* timeline = nullptr;
    TimelineControl::TimelineDriver* driver = nullptr;
};

} // namespace Tallowmere::Testing
