#include "framework/TimelineControl/InstantTimedAction.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::TimelineControl {

void InstantTimedAction::Reflect(Engine::TypeBuilder<InstantTimedAction>& t) {
    t.Abstract();
}

void InstantTimedAction::StartAction() {
    Execute();
}

} // namespace Tallowmere::TimelineControl
