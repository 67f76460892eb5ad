#pragma once

#include "framework/UpgradeSystem/UpgradeRequirement.h"

namespace Tallowmere::UpgradeSystem {

// Blocks buying while the second level (index 1) is played: 0 there, 1 everywhere else. Reads the level
// manager's current index: reading it without one throws Engine::MissingReferenceError.
class NotInLevelTwoRequirement : public UpgradeRequirement {
public:
    float EvaluateRequirement() const override;
};

} // namespace Tallowmere::UpgradeSystem
