#pragma once

#include "framework/TimelineControl/InstantTimedAction.h"

#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {
class MotPosGetTarget;
}

namespace Tallowmere::TimelineControl {

// Points the camera at the next target of the target-switching position provider on the camera
// controller's object (MotPosGetTarget::NextTarget), at once; the motion controller keeps moving the rig
// there. Needs CamController::I with a MotPosGetTarget on its object.
class NextCameraTarget final : public InstantTimedAction {
public:
    // Finds the provider; Execute looks again while it has none, so an action started in the frame it
    // was made, or before the camera rig exists, still finds it.
    void Start() override;
    // NextTarget on the provider; a warning when there is none.
    void Execute() override;

    static void Reflect(Engine::TypeBuilder<NextCameraTarget>& t);

private:
    void FindProvider();

    Engine::Ref<CameraSystem::MotPosGetTarget> _camGetPosition;
};

} // namespace Tallowmere::TimelineControl
