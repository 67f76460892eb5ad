#pragma once

#include "framework/TimelineControl/TimedAction.h"
#include "framework/TimelineControl/TimelineCondition.h"

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::TimelineControl {

// One step of a timeline: the condition that must hold before it runs, and the actions it then starts.
// A plain record owned by the TimelineController; an absent condition always holds.
struct TimedActionGroup {
    // The next group waits until every action of this one has finished.
    bool FinishThisBeforeStartingNext = false;
    std::unique_ptr<TimelineCondition> Condition;
    std::vector<Engine::Ref<TimedAction>> TimedActions;

    // The condition kinds an authoring tool may offer: every registered, creatable TimelineCondition.
    static std::vector<std::string> GetFilteredTypeList();

    static void Reflect(Engine::TypeBuilder<TimedActionGroup>& t);
};

} // namespace Tallowmere::TimelineControl
