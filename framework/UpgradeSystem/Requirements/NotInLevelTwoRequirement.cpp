/*
 * Compares the current level index with 1 at each evaluation, so the answer follows the level
 * manager without stored state.
 */
#include "framework/UpgradeSystem/Requirements/NotInLevelTwoRequirement.h"

#include "framework/Core/LevelManager.h"

namespace Tallowmere::UpgradeSystem {

float NotInLevelTwoRequirement::EvaluateRequirement() const {
    return Core::LevelManager::I->CurrentLevelIndex() == 1 ? 0.0f : 1.0f;
}

} // namespace Tallowmere::UpgradeSystem
