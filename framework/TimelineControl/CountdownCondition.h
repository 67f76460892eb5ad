#pragma once

#include "framework/TimelineControl/TimelineCondition.h"

#include "engine/core/Sequence.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::TimelineControl {

// Met once CountdownTime seconds of scaled game time have passed since its countdown started, and met
// for good from then on. A driver starts the countdown when the group's turn comes; StartCounting gives
// the countdown as a sequence for the caller to run. 0 or less is met at once.
class CountdownCondition final : public TimelineCondition {
public:
    float CountdownTime = 0.0f;

    // The countdown: each frame the elapsed time grows by the frame time, clamped to CountdownTime; the
    // step that finds it there sets IsConditionMet. The caller keeps this record alive while it runs.
    Engine::Sequence StartCounting();

    // Starts the countdown on `runner`.
    void Reached(Engine::Component& runner) override;

    static void Reflect(Engine::TypeBuilder<CountdownCondition>& t);
};

} // namespace Tallowmere::TimelineControl
