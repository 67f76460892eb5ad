#include "framework/TimelineControl/TimelineCondition.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::TimelineControl {

void TimelineCondition::Reflect(Engine::TypeBuilder<TimelineCondition>& t) {
    t.Abstract();
    t.Field("IsConditionMet", &TimelineCondition::IsConditionMet);
}

} // namespace Tallowmere::TimelineControl
