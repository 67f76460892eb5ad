#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::TimelineControl {

// Something a timeline does to the camera, at once or over a duration: a scene component listed by a
// group of the TimelineController. StartAction takes the camera over (the camera controller's motion
// controller stops moving the rig) and then runs Execute; instant actions leave the motion controller in
// charge. Whoever starts an action that takes the camera gives it back when the action ends: the
// TimelineDriver does.
class TimedAction : public Engine::Component {
public:
    // Set by the driver when the action's turn came and it was started.
    bool IsExecutionConditionMet = false;
    // The next action of the group waits until this one has finished.
    bool StartNextActionOnFinish = false;

    virtual void StartAction();
    virtual void Execute() = 0;
    // Whether the action is still under way (a progressive action over its duration).
    virtual bool IsRunning() const { return false; }
    // Ends the action early; nothing for an action that is done at once.
    virtual void StopAction() {}

    static void Reflect(Engine::TypeBuilder<TimedAction>& t);

protected:
    TimedAction() = default;
};

} // namespace Tallowmere::TimelineControl
