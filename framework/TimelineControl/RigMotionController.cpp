#include "framework/TimelineControl/RigMotionController.h"

#include "framework/CameraSystem/CamController.h"

#include "engine/core/GameObject.h"

namespace Tallowmere::TimelineControl {

CameraSystem::MotionController* RigMotionController() {
    CameraSystem::CamController* cam = CameraSystem::CamController::I.Get();
    if (!cam) return nullptr;
    if (CameraSystem::MotionController* controller = cam->Controller()) return controller;
    return cam->GetComponent<CameraSystem::MotionController>();
}

} // namespace Tallowmere::TimelineControl
