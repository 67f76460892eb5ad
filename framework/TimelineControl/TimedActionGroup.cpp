#include "framework/TimelineControl/TimedActionGroup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

namespace Tallowmere::TimelineControl {

void TimedActionGroup::Reflect(Engine::TypeBuilder<TimedActionGroup>& t) {
    t.Field("FinishThisBeforeStartingNext", &TimedActionGroup::FinishThisBeforeStartingNext);
    t.Field("Condition", &TimedActionGroup::Condition);
    t.Field("TimedActions", &TimedActionGroup::TimedActions);
}

std::vector<std::string> TimedActionGroup::GetFilteredTypeList() {
    std::vector<std::string> kinds;
    const Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    const Engine::TypeInfo* base = types.Find<TimelineCondition>();
    if (!base) return kinds;
    for (const Engine::TypeInfo* type : types.Types())
        if (type->IsA(*base) && type->CanCreate()) kinds.push_back(type->Name());
    return kinds;
}

} // namespace Tallowmere::TimelineControl
