#include "framework/CameraSystem/CamController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tallowmere::CameraSystem {

void CamController::Reflect(Engine::TypeBuilder<CamController>& t) {
    t.Field("mainCamera", &CamController::mainCamera);
    t.Property("Controller", &CamController::Controller, &CamController::SetController);
    t.Field("motionTargetsCamera", &CamController::motionTargetsCamera);
}

void CamController::Awake() {
    Singleton::Awake();
    // A duplicate has removed itself; the live controller keeps the camera.
    if (I.Get() != this) return;

    s_mainCamera = mainCamera ? mainCamera.Get() : GetComponent<Engine::Camera>();
    if (!s_mainCamera) {
        Engine::Log::Error("Camera Controller could not find the main camera!", m_controller.Get());
        return;
    }
    if (motionTargetsCamera && m_controller) m_controller->TargetTransform = s_mainCamera->transform();
}

} // namespace Tallowmere::CameraSystem
