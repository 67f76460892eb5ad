#include "framework/UpgradeSystem/Requirements/NotInLevelTwoRequirement.h"

#include "engine/core/Object.h"

namespace Tallowmere::UpgradeSystem {

float NotInLevelTwoRequirement::EvaluateRequirement() const {
    if (!CurrentLevelIndex)
        throw Engine::MissingReferenceError("There is no level manager to read the level from.");
    return CurrentLevelIndex() == 1 ? 0.0f : 1.0f;
}

} // namespace Tallowmere::UpgradeSystem
