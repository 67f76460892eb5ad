#include "framework/TimelineControl/TimedAction.h"

#include "framework/TimelineControl/RigMotionController.h"

#include "framework/CameraSystem/MotionController.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::TimelineControl {

void TimedAction::Reflect(Engine::TypeBuilder<TimedAction>& t) {
    t.Abstract();
    t.Field("IsExecutionConditionMet", &TimedAction::IsExecutionConditionMet);
    t.Field("StartNextActionOnFinish", &TimedAction::StartNextActionOnFinish);
    t.Method("StartAction", &TimedAction::StartAction);
}

void TimedAction::StartAction() {
    // Without a camera rig there is nothing to take over; the action still runs (and finds nothing).
    if (CameraSystem::MotionController* controller = RigMotionController())
        controller->isCameraMovementOverriden = true;
    Execute();
}

} // namespace Tallowmere::TimelineControl
