#include "framework/TimelineControl/TimelineController.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::TimelineControl {

void TimelineController::Reflect(Engine::TypeBuilder<TimelineController>& t) {
    t.Field("LastExecutedActionNo", &TimelineController::LastExecutedActionNo);
    t.Field("TimedActionGroups", &TimelineController::TimedActionGroups);
    t.Method("ExecuteAction", &TimelineController::ExecuteAction);
}

} // namespace Tallowmere::TimelineControl
