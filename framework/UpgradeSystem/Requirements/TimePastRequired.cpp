#include "framework/UpgradeSystem/Requirements/TimePastRequired.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Time.h"

namespace Tallowmere::UpgradeSystem {

void TimePastRequired::Reflect(Engine::TypeBuilder<TimePastRequired>& t) {
    t.Field("_requiredTimeSignature", &TimePastRequired::_requiredTimeSignature);
}

float TimePastRequired::EvaluateRequirement() const {
    const float elapsed = Engine::Time::TimeSinceLevelLoad();
    if (elapsed >= _requiredTimeSignature) return 1.0f;
    return elapsed / _requiredTimeSignature;
}

} // namespace Tallowmere::UpgradeSystem
