#include "samples/runner/RunnerCameraIntro.h"

#include "samples/runner/FinishLine.h"
#include "samples/runner/RunnerLevel.h"

#include "framework/CameraSystem/CamController.h"
#include "framework/CameraSystem/MotionController.h"
#include "framework/CameraSystem/Providers/MotPosGetTarget.h"
#include "framework/TimelineControl/RigMotionController.h"
#include "framework/TimelineControl/TimelineDriver.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tallowmere::Samples::Runner {

void RunnerCameraIntro::Reflect(Engine::TypeBuilder<RunnerCameraIntro>& t) {
    t.Field("runner", &RunnerCameraIntro::runner);
    t.Field("intro", &RunnerCameraIntro::intro);
}

namespace {
CameraSystem::MotPosGetTarget* RigAim() {
    CameraSystem::CamController* cam = CameraSystem::CamController::I.Get();
    return cam ? cam->GetComponent<CameraSystem::MotPosGetTarget>() : nullptr;
}
} // namespace

void RunnerCameraIntro::Awake() {
    LevelBehaviour::Awake();
    CameraSystem::MotPosGetTarget* aim = RigAim();
    if (!aim || !runner) {
        Engine::Log::Warning("The runner's camera intro needs the rig's MotPosGetTarget and the runner.",
                             this);
        return;
    }
    RunnerLevel* level = GetComponentInParent<RunnerLevel>();
    Engine::Transform* finish = level && level->Finish() ? level->Finish()->transform() : nullptr;
    aim->otherTargets.clear();
    if (finish) aim->otherTargets.emplace_back(finish);
    aim->otherTargets.push_back(runner);
    aim->_targetNo = 0;
    aim->currentTarget = aim->otherTargets.front();
    if (CameraSystem::MotionController* controller = TimelineControl::RigMotionController()) {
        controller->GoToDesiredPositionImmediately();
        controller->GoToDesiredRotationImmediately();
    }
}

void RunnerCameraIntro::OnLevelStarted() {
    if (intro) intro->SetEnabled(false);
    if (CameraSystem::MotPosGetTarget* aim = RigAim(); aim && runner) {
        aim->currentTarget = runner;
        aim->_targetNo = static_cast<int>(aim->otherTargets.size()) - 1;
    }
}

} // namespace Tallowmere::Samples::Runner
