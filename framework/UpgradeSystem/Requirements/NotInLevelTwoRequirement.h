#pragma once

#include "framework/UpgradeSystem/UpgradeRequirement.h"

#include <functional>

namespace Tallowmere::UpgradeSystem {

// Blocks buying while the second level (index 1) is played: 0 there, 1 everywhere else. Needs the level
// manager's current index: reading it without one throws Engine::MissingReferenceError.
class NotInLevelTwoRequirement : public UpgradeRequirement {
public:
    // SEAM: the zero-based index of the level being played. The level manager is not built yet; once it
    // is, this reads LevelManager::I->CurrentLevelIndex() and the hook goes away. Until then the game (or
    // a test) sets it.
    static inline std::function<int()> CurrentLevelIndex;

    float EvaluateRequirement() const override;
};

} // namespace Tallowmere::UpgradeSystem
