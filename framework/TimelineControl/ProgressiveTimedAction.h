#pragma once

#include "framework/TimelineControl/TimedAction.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::TimelineControl {

// An action that lasts Duration seconds of scaled game time.
class ProgressiveTimedAction : public TimedAction {
public:
    float Duration = 1.0f;

    static void Reflect(Engine::TypeBuilder<ProgressiveTimedAction>& t);

protected:
    ProgressiveTimedAction() = default;
};

} // namespace Tallowmere::TimelineControl
