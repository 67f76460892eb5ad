#include "framework/CameraSystem/CamController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tallowmere::CameraSystem {

namespace {

// The camera component on an object, recognised by its type name.
Engine::Component* FindCameraOn(const Engine::GameObject* object) {
    for (const auto& component : object->Components()) {
        if (!component->IsAlive() || component->IsDestroyRequested()) continue;
        if (component->TypeName() == "Camera") return component.get();
    }
    return nullptr;
}

} // namespace

void CamController::Awake() {
    Singleton::Awake();
    // A duplicate has removed itself; the live controller keeps the camera.
    if (I.Get() != this) return;

    s_mainCamera = mainCamera ? mainCamera.Get() : FindCameraOn(gameObject());
    if (!s_mainCamera) {
        Engine::Log::Error("Camera Controller could not find the main camera!", m_controller.Get());
        return;
    }
    if (motionTargetsCamera && m_controller) m_controller->TargetTransform = s_mainCamera->transform();
}

} // namespace Tallowmere::CameraSystem
