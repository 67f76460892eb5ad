#pragma once

#include "framework/TimelineControl/TimedAction.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::TimelineControl {

// An action done at once: StartAction runs Execute and leaves the camera to the motion controller.
class InstantTimedAction : public TimedAction {
public:
    void StartAction() override;

    static void Reflect(Engine::TypeBuilder<InstantTimedAction>& t);

protected:
    InstantTimedAction() = default;
};

} // namespace Tallowmere::TimelineControl
