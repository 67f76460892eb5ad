#pragma once

#include "framework/TimelineControl/TimedActionGroup.h"

#include "engine/core/Component.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::TimelineControl {

// A timeline of scripted camera moments: the groups of timed actions in order, and how far it has got.
// It runs nothing by itself; a TimelineDriver on the same object walks it.
class TimelineController final : public Engine::Component {
public:
    // The index of the last group executed; -1 before the first.
    int LastExecutedActionNo = -1;
    std::vector<TimedActionGroup> TimedActionGroups;

    // Counts one more group as executed (LastExecutedActionNo + 1); it starts nothing.
    void ExecuteAction() { ++LastExecutedActionNo; }

    static void Reflect(Engine::TypeBuilder<TimelineController>& t);
};

} // namespace Tallowmere::TimelineControl
