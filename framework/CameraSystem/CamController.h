#pragma once

#include "framework/CameraSystem/MotionController.h"
#include "framework/Core/Singleton.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <utility>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Names the camera in use and the motion controller that moves the camera rig; everything that needs
// the camera or the rig reaches them through CamController::I. One per main scene.
class CamController final : public Core::Singleton<CamController> {
public:
    // The camera to use; when unset, the camera on this object.
    Engine::Ref<Engine::Camera> mainCamera;
    // Make the motion controller move the camera's own transform instead of its rig.
    bool motionTargetsCamera = false;

    // The camera chosen when the last camera controller was created; absent when it found none.
    static Engine::Camera* MainCamera() { return s_mainCamera.Get(); }
    // The motion controller that moves the camera rig; authored (when `motionTargetsCamera` is set it must
    // be there when the controller is created).
    const Engine::Ref<MotionController>& Controller() const { return m_controller; }
    void SetController(Engine::Ref<MotionController> controller) { m_controller = std::move(controller); }

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<CamController>& t);

private:
    static inline Engine::Ref<Engine::Camera> s_mainCamera;
    Engine::Ref<MotionController> m_controller;
};

} // namespace Tallowmere::CameraSystem
