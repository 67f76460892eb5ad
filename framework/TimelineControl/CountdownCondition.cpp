#include "framework/TimelineControl/CountdownCondition.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Tallowmere::TimelineControl {

void CountdownCondition::Reflect(Engine::TypeBuilder<CountdownCondition>& t) {
    t.Field("CountdownTime", &CountdownCondition::CountdownTime);
}

Engine::Sequence CountdownCondition::StartCounting() {
    float time = 0.0f;
    while (true) {
        if (time >= CountdownTime) {
            IsConditionMet = true;
            co_return;
        }
        time = std::min(time + Engine::Time::DeltaTime(), CountdownTime);
        co_await Engine::WaitFrame{};
    }
}

void CountdownCondition::Reached(Engine::Component& runner) {
    if (IsConditionMet) return;
    runner.StartSequence(StartCounting());
}

} // namespace Tallowmere::TimelineControl
