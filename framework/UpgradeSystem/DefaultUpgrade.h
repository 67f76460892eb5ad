#pragma once

#include "framework/UpgradeSystem/Upgrade.h"

#include <string>

namespace Tallowmere::UpgradeSystem {

// The upgrade kind the game uses: no custom hooks, and the reached stage kept in the preference store
// under "<UpgradeName>UpgradeStage" (two upgrades with one display name share the entry).
class DefaultUpgrade : public Upgrade {
public:
    void UpgradeApplied(int stageIndex) override { (void)stageIndex; }
    void ProcessRequirementsForStage(int stageIndex) override { (void)stageIndex; }
    void UpgradeReverted(int stageIndex) override { (void)stageIndex; }
    void RefundResourcesForStage(int stageIndex) override { (void)stageIndex; }
    bool AreCustomRequirementsMet(int stageIndex) override {
        (void)stageIndex;
        return true;
    }

    std::string SaveKey() const { return UpgradeName + "UpgradeStage"; }
    // Stores NextStageIndex under SaveKey(); the caller makes the store durable.
    void SaveUpgrade() const;
    // Brings back the stored number of stages (0 when absent) without paying for them again: their
    // modifiers are switched on and the hooks and events run as for a purchase. A stored value outside
    // 0..StageCount (saved by a build with other stages) is clamped into it with a warning.
    void LoadUpgrade();
};

} // namespace Tallowmere::UpgradeSystem
