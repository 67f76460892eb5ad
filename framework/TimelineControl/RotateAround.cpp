#include "framework/TimelineControl/RotateAround.h"

#include "framework/CameraSystem/CamController.h"
#include "framework/CameraSystem/IPositionProvider.h"

#include "framework/Core/Helpers/Ext.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Tallowmere::TimelineControl {

void RotateAround::Reflect(Engine::TypeBuilder<RotateAround>& t) {
    t.Field("offset", &RotateAround::offset);
}

void RotateAround::FindRig() {
    if (!_camController) _camController = CameraSystem::CamController::I.Get();
    if (!_positionProvider && _camController)
        _positionProvider = _camController->GetComponent<CameraSystem::IPositionProvider>();
}

void RotateAround::Start() {
    FindRig();
}

void RotateAround::Execute() {
    FindRig();
    Engine::Camera* camera = CameraSystem::CamController::MainCamera();
    if (!camera || !_positionProvider) {
        Engine::Log::Warning(
            "RotateAround found no camera, or no position provider on the camera controller's "
            "object: nothing to orbit.",
            this);
        return;
    }
    StopSequence(m_orbit);
    m_orbit = StartSequence(Orbit(camera->transform()));
}

Engine::Sequence RotateAround::Orbit(Engine::Transform* camera) {
    const Engine::Ref<Engine::Transform> cameraRef(camera);
    const Engine::Vector3 start = _positionProvider->GetTargetPosition(camera);
    const bool authored = glm::dot(offset, offset) > 0.0f;
    const Engine::Vector3 from = authored ? offset : camera->Position() - start;
    const Engine::Vector2 offsetXZ(from.x, from.z);
    const float radius = glm::length(offsetXZ);
    // The heading of the offset as the length-and-direction helper counts it (0 along +z, 90 along +x),
    // so that the circle starts where the camera is: 180 for a camera straight behind the target.
    const float startingAngle =
        radius > 0.0f ? std::atan2(offsetXZ.x, offsetXZ.y) * Engine::Mathf::Rad2Deg : 0.0f;
    const Engine::Vector3 position = camera->Position();
    Engine::Log::Info(Engine::Text::Format("offsetXZ: {0}", offsetXZ), this);
    Engine::Log::Info(Engine::Text::Format("targetXZ: {0}", Engine::Vector2(position.x, position.z)), this);
    Engine::Log::Info(Engine::Text::Format("startingAngle: {0}", startingAngle), this);
    if (Duration > 0.0f && radius <= 1e-5f) {
        Engine::Log::Warning("RotateAround has no distance from its target to orbit at: the camera stays.",
                             this);
        co_return;
    }

    float time = 0.0f;
    while (time < Duration) {
        time = std::min(time + Engine::Time::DeltaTime(), Duration);
        if (!cameraRef || !_positionProvider) co_return;
        const Engine::Vector3 target = _positionProvider->GetTargetPosition(camera);
        const Engine::Vector3 around =
            Core::Ext::LengthdirXZ(radius, startingAngle + time / Duration * _fullCircle);
        camera->SetPosition(target + around + Engine::Vector3(0.0f, from.y, 0.0f));
        camera->LookAt(target);
        co_await Engine::WaitFrame{};
    }
}

} // namespace Tallowmere::TimelineControl
