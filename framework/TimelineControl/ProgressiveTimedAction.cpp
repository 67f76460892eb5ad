#include "framework/TimelineControl/ProgressiveTimedAction.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::TimelineControl {

void ProgressiveTimedAction::Reflect(Engine::TypeBuilder<ProgressiveTimedAction>& t) {
    t.Abstract();
    t.Field("Duration", &ProgressiveTimedAction::Duration);
}

} // namespace Tallowmere::TimelineControl
