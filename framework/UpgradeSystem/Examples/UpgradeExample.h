#pragma once

#include "framework/UpgradeSystem/Upgrade.h"

#include <cstdint>

namespace Tallowmere::UpgradeSystem {

// A sample upgrade kind that pays with a plain class-wide counter instead of resources: the stage's
// CurrencyRequired amounts are its price, checked and paid through the custom hooks.
class UpgradeExample : public Upgrade {
public:
    static inline int Currency = 0;

    void UpgradeApplied(int stageIndex) override;
    // Pays the stage's total from Currency.
    void ProcessRequirementsForStage(int stageIndex) override;
    void UpgradeReverted(int stageIndex) override;
    // Gives the stage's total back to Currency.
    void RefundResourcesForStage(int stageIndex) override;
    // Whether Currency covers the stage's total; always with IgnoreRequirements.
    bool AreCustomRequirementsMet(int stageIndex) override;

private:
    // The sum of the stage's CurrencyRequired amounts; 0 with IgnoreRequirements or outside the stages.
    int64_t StagePrice(int stageIndex) const;
};

} // namespace Tallowmere::UpgradeSystem
