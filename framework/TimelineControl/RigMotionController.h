#pragma once
// The motion controller that moves the camera rig, as the timed actions take it over: the camera
// controller's Controller, or, when that was never set, the motion controller on the camera controller's
// own object. Null without a camera controller.

namespace Tallowmere::CameraSystem {
class MotionController;
}

namespace Tallowmere::TimelineControl {

CameraSystem::MotionController* RigMotionController();

} // namespace Tallowmere::TimelineControl
