#include "framework/TimelineControl/NextCameraTarget.h"

#include "framework/CameraSystem/CamController.h"
#include "framework/CameraSystem/Providers/MotPosGetTarget.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tallowmere::TimelineControl {

void NextCameraTarget::Reflect(Engine::TypeBuilder<NextCameraTarget>&) {}

void NextCameraTarget::FindProvider() {
    if (_camGetPosition) return;
    if (CameraSystem::CamController* cam = CameraSystem::CamController::I.Get())
        _camGetPosition = cam->GetComponent<CameraSystem::MotPosGetTarget>();
}

void NextCameraTarget::Start() {
    FindProvider();
}

void NextCameraTarget::Execute() {
    FindProvider();
    if (!_camGetPosition) {
        Engine::Log::Warning("NextCameraTarget found no MotPosGetTarget on the camera controller's object.",
                             this);
        return;
    }
    _camGetPosition->NextTarget();
}

} // namespace Tallowmere::TimelineControl
