/*
 * Turns elapsed time into a fraction of the required time: 30 of 120 seconds give 0.25, 150 give
 * 1.
 */
#include "framework/UpgradeSystem/Requirements/TimePastRequired.h"

#include "engine/core/Time.h"

namespace Tallowmere::UpgradeSystem {

float TimePastRequired::EvaluateRequirement() const {
    const float elapsed = Engine::Time::TimeSinceLevelLoad();
    if (elapsed >= _requiredTimeSignature) return 1.0f;
    return elapsed / _requiredTimeSignature;
}

} // namespace Tallowmere::UpgradeSystem
